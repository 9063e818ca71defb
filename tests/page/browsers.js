// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// How the page's tests (browser_test.js) and its benchmark (bench/page) start
// a browser of Debian's and end it, under Node.js alone: one engine's command,
// its start in a process group of its own, and the end of its log.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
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

// Starts the browser of `engine`, the program `browser`, at `url`, in a
// process group of its own, its profile and its log in the folder `scratch`;
// onExit(why) is called once it has ended. Gives its standard output so far,
// output(), and end(), which ends the whole group.
function start(engine, browser, scratch, url, onExit) {
  const profile = path.join(scratch, "profile");
  fs.mkdirSync(profile, { recursive: true });
  const [program, args] = command(engine, browser, url, profile);
  const log = fs.openSync(path.join(scratch, "browser.log"), "w");
  const child = childProcess.spawn(program, args, { detached: true, stdio: ["ignore", "pipe", log] });
  child.on("error", (error) => onExit(`${program} did not start: ${error.message}`));
  // Once its output is all read, too.
  child.on("close", (code, signal) => onExit(`${program} ended (status ${code}, signal ${signal})`));
  let out = "";
  child.stdout.on("data", (data) => {
    out += data;
  });
  return {
    output: () => out,
    // SIGTERM first, so that Xvfb removes its lock; then whatever is left.
    end: () =>
      new Promise((resolve) => {
        const signal = (name) => {
          try {
            process.kill(-child.pid, name);
          } catch (error) {
            if (error.code !== "ESRCH") {
              throw error;
            }
          }
        };
        if (child.pid === undefined) {
          resolve();
          return;
        }
        signal("SIGTERM");
        setTimeout(() => {
          signal("SIGKILL");
          resolve();
        }, 2000);
      }),
  };
}

// The end of the browser's log in `scratch`.
function logTail(scratch) {
  const file = path.join(scratch, "browser.log");
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8").split("\n").slice(-30).join("\n") : "";
}

module.exports = { command, start, logTail };
