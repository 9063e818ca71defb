// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The benchmark of the web page in one browser (bench/page runs it), through
// tests/cmake/page_browser.cmake, as the page's test in that engine is run,
// with this driver in the test's:
//
//   node page_timing.js ENGINE BROWSER SCRATCH PAGE HARNESS REPORT ENTRY CASES
//
// Of the test's arguments it takes ENGINE, BROWSER and SCRATCH as the test
// does (tests/page/browsers.js starts the browser), PAGE, the page, and
// REPORT, its report's bytes; the others are the test's alone. A server on
// 127.0.0.1 serves the page and a blank page, each with a timing script after
// its end, and the browser loads them in turn, each navigation a new load of
// the page, not cached, in the same browser: `warmup` each, not counted, then
// `runs` each. On each load the timing script takes, in ms since the
// navigation started, when #report holds the report (once the page's scripts
// have set it, or as soon as they do) and when the load event came, and posts
// them once it has both. It
// prints one line: the engine, and the median, least and most of the time to
// the report and of the blank page's load, and their ratio; it fails, and
// prints nothing of it, unless every load of the page showed the report, byte
// for byte.
"use strict";

const fs = require("fs");
const http = require("http");

const { start, logTail } = require("../tests/page/browsers.js");

const [engine, browser, scratch, page, , reportFile] = process.argv.slice(2);
const warmup = 10;
const runs = 100;
const timeLimit = 180000;

const blank = '<!DOCTYPE html>\n<html lang="it">\n<head>\n<meta charset="utf-8">\n<title>vuota</title>\n</head>\n' +
  "<body>\n</body>\n</html>\n";
const timing = `<script>
(() => {
  const report = document.getElementById("report");
  const at = {};
  const post = () => {
    if (at.load !== undefined && (report === null || at.report !== undefined) && !at.posted) {
      at.posted = true;
      fetch("/result", { method: "POST", body: JSON.stringify(at) })
        .then((response) => response.json())
        .then(({ next }) => next && location.replace(next));
    }
  };
  const seen = () => {
    if (report && report.textContent !== "" && at.report === undefined) {
      at.report = performance.now();
      at.text = report.textContent;
      post();
    }
  };
  seen();
  if (report && at.report === undefined) {
    new MutationObserver(seen).observe(report, { childList: true, characterData: true, subtree: true });
  }
  addEventListener("load", () => setTimeout(() => {
    at.load = performance.getEntriesByType("navigation")[0].loadEventStart;
    post();
  }, 0));
})();
</script>
`;

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { median, least: sorted[0], most: sorted[sorted.length - 1] };
}

async function main() {
  const report = fs.readFileSync(reportFile, "utf8");
  const pages = { page: fs.readFileSync(page, "utf8") + timing, blank: blank + timing };
  // The loads in turn: the blank page, then the page, WARMUP + RUNS times.
  const order = [];
  for (let i = 0; i < warmup + runs; i++) {
    order.push(["blank", i], ["page", i]);
  }
  const times = { page: [], blank: [] };
  let next = 0;
  let server;
  let running;
  const url = (port, [kind, i]) => `http://127.0.0.1:${port}/${kind}/${i}`;
  const done = new Promise((resolve, reject) => {
    server = http.createServer((request, response) => {
      const [, kind] = request.url.split("/");
      if (request.method === "GET" && kind in pages) {
        response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" })
          .end(pages[kind]);
      } else if (request.method === "POST" && request.url === "/result") {
        let body = "";
        request.on("data", (data) => {
          body += data;
        });
        request.on("end", () => {
          const [loaded, i] = order[next];
          const at = JSON.parse(body);
          if (loaded === "page" && at.text !== report) {
            reject(new Error(`load ${i} of the page: #report ${JSON.stringify(at.text)}`));
            return;
          }
          if (i >= warmup) {
            times[loaded].push(loaded === "page" ? at.report : at.load);
            if (loaded === "page") {
              times.pageLoad = [...(times.pageLoad ?? []), at.load];
            }
          }
          next += 1;
          const port = server.address().port;
          response.writeHead(200, { "Content-Type": "application/json" })
            .end(JSON.stringify({ next: next < order.length ? url(port, order[next]) : null }));
          if (next === order.length) {
            resolve();
          }
        });
      } else {
        response.writeHead(404).end();
      }
    });
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      running = start(engine, browser, scratch, url(server.address().port, order[0]), (why) =>
        reject(new Error(`${why}, after ${next} of ${order.length} loads`)));
    });
  });
  let timer;
  const timeUp = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`not done within ${timeLimit / 1000} s: ${next} loads`)), timeLimit);
  });
  try {
    await Promise.race([done, timeUp]);
  } finally {
    clearTimeout(timer);
    if (running) {
      await running.end();
    }
    server.close();
  }
  const toReport = summary(times.page);
  const pageLoad = summary(times.pageLoad);
  const blankLoad = summary(times.blank);
  const ms = ({ median, least, most }) => `${median.toFixed(1)} (${least.toFixed(1)}-${most.toFixed(1)})`;
  console.log([engine, ms(toReport), ms(pageLoad), ms(blankLoad), `${(toReport.median / blankLoad.median).toFixed(2)}x`]
    .join("|"));
}

main().catch((error) => {
  console.error(`page_timing.js in ${engine}: ${error.message}\n${engine}'s browser said, at the end:\n` +
    logTail(scratch));
  process.exitCode = 1;
});
