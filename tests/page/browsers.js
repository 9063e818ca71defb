// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// How the page's tests (browser_test.js) and its benchmark (bench/page_timing.js)
// run a browser of Debian's under Node.js alone: browse() serves pages on
// 127.0.0.1, starts one engine's browser in a process group of its own, takes
// what the pages post, and ends the browser and the server; logTail() gives
// the end of the browser's log.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");

// The browser's command, as root as well as as any other user: Chromium's own
// sandbox needs a user namespace, which a chroot cannot make, and it guards
// against pages from elsewhere, which these are not; Firefox runs as root
// headless; MiniBrowser has no sandbox unless asked, and needs an X display,
// which xvfb-run (package xvfb) gives it.
function command(engine, browser, url, profile) {
  switch (engine) {
    case "chromium":
    case "chromium-file": {
      const options = ["--headless", "--no-sandbox", "--disable-gpu", `--user-data-dir=${profile}`, "--no-first-run",
        "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
        "--disable-sync"];
      if (engine === "chromium-file") {
        // Printed once the page's work is done, on a clock of its own.
        options.push("--virtual-time-budget=30000", "--dump-dom");
      }
      return [browser, [...options, url]];
    }
    case "firefox":
      // The preferences of a profile that asks nothing and fetches nothing.
      fs.writeFileSync(path.join(profile, "user.js"), [
        'user_pref("browser.shell.checkDefaultBrowser", false);',
        'user_pref("browser.startup.homepage_override.mstone", "ignore");',
        'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
        'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);',
        'user_pref("app.update.disabledForTesting", true);',
        'user_pref("browser.aboutwelcome.enabled", false);',
        "",
      ].join("\n"));
      return [browser, ["--headless", "--no-remote", "--profile", profile, url]];
    case "webkit":
      return ["xvfb-run", ["--auto-servernum", browser, "--private", url]];
    default:
      throw new Error(`no engine ${engine}: chromium, chromium-file, firefox or webkit`);
  }
}

// Ends the browser's whole process group: SIGTERM first, so that Xvfb removes
// its lock; then whatever is left.
async function end(child) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch (error) {
      if (error.code !== "ESRCH") {
        throw error;
      }
    }
  };
  if (child.pid !== undefined) {
    signal("SIGTERM");
    await new Promise((resolve) => setTimeout(resolve, 2000));
    signal("SIGKILL");
  }
}

// Serves GET `pages` (path: [type, bytes]) uncached, and starts the browser of
// `engine`, the program `browser`, its profile and its log in the folder
// `scratch`, at url(port). Each POST /result's body goes to posted(body, done),
// whose value is its answer, as JSON. It settles to what done() is given, or,
// with `untilEnd`, to what the browser printed once it ended; it fails when the
// browser ends otherwise or printed nothing, or after `timeLimit` ms.
async function browse({ engine, browser, scratch, pages, url, posted, untilEnd = false, timeLimit }) {
  let server;
  let child;
  let timer;
  try {
    return await new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`nothing within ${timeLimit / 1000} s`)), timeLimit);
      server = http.createServer((request, response) => {
        if (request.method === "POST" && request.url === "/result") {
          let body = "";
          request.on("data", (data) => {
            body += data;
          });
          request.on("end", () => {
            try {
              const answer = JSON.stringify(posted(body, resolve) ?? null);
              response.writeHead(200, { "Content-Type": "application/json" }).end(answer);
            } catch (error) {
              response.writeHead(500).end();
              reject(error);
            }
          });
        } else if (request.method === "GET" && request.url in pages) {
          const [type, bytes] = pages[request.url];
          response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-store" }).end(bytes);
        } else {
          response.writeHead(404).end();
        }
      });
      server.on("error", reject);
      server.listen(0, "127.0.0.1", () => {
        const profile = path.join(scratch, "profile");
        fs.mkdirSync(profile, { recursive: true });
        const [program, args] = command(engine, browser, url(server.address().port), profile);
        const log = fs.openSync(path.join(scratch, "browser.log"), "w");
        child = childProcess.spawn(program, args, { detached: true, stdio: ["ignore", "pipe", log] });
        let output = "";
        child.stdout.on("data", (data) => {
          output += data;
        });
        child.on("error", (error) => reject(new Error(`${program} did not start: ${error.message}`)));
        // Once its output is all read, too.
        child.on("close", (code, signal) => {
          if (untilEnd && output !== "") {
            resolve(output);
          } else {
            reject(new Error(`${program} ended (status ${code}, signal ${signal})`));
          }
        });
      });
    });
  } finally {
    clearTimeout(timer);
    if (child) {
      await end(child);
    }
    server.close();
  }
}

// The end of the browser's log in `scratch`.
function logTail(scratch) {
  const file = path.join(scratch, "browser.log");
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8").split("\n").slice(-30).join("\n") : "";
}

module.exports = { browse, logTail };
