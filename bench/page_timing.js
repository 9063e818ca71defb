// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The benchmark of the web page in one browser, which bench/page runs as the
// page's test in that engine is run (tests/cmake/page_browser.cmake), with this
// driver in the test's, and of the test's arguments takes ENGINE, BROWSER,
// SCRATCH, PAGE and REPORT. The browser loads the page and a blank page in
// turn, each with a timing script after its end and each load a new navigation,
// uncached: `warmup` each, not counted, then `runs` each. The script posts, in
// ms since the navigation started, when #report held the report and when the
// load event came. It prints one line: the engine, and the median, least and
// most of the time to the report, of the page's load and of the blank page's
// load, and the first median over the last; it fails, and prints none of it,
// unless every load of the page showed the report, byte for byte.
"use strict";

const fs = require("fs");

const { browse, logTail } = require("../tests/page/browsers.js");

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
  const html = "text/html; charset=utf-8";
  const kinds = { page: fs.readFileSync(page, "utf8") + timing, blank: blank + timing };
  // The loads in turn: the blank page, then the page, WARMUP + RUNS times.
  const order = [];
  const pages = {};
  for (let i = 0; i < warmup + runs; i++) {
    for (const kind of ["blank", "page"]) {
      order.push([kind, i]);
      pages[`/${kind}/${i}`] = [html, kinds[kind]];
    }
  }
  const times = { page: [], pageLoad: [], blank: [] };
  let next = 0;
  const posted = (body, done) => {
    const [loaded, i] = order[next];
    const at = JSON.parse(body);
    if (loaded === "page" && at.text !== report) {
      throw new Error(`load ${i} of the page: #report ${JSON.stringify(at.text)}`);
    }
    if (i >= warmup) {
      times[loaded].push(loaded === "page" ? at.report : at.load);
      if (loaded === "page") {
        times.pageLoad.push(at.load);
      }
    }
    next += 1;
    if (next === order.length) {
      done();
      return { next: null };
    }
    return { next: `/${order[next].join("/")}` };
  };
  try {
    const url = (port) => `http://127.0.0.1:${port}/blank/0`;
    await browse({ engine, browser, scratch, pages, posted, timeLimit, url });
  } catch (error) {
    throw new Error(`${error.message}, after ${next} of ${order.length} loads`);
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
