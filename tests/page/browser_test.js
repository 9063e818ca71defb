// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// One browser's test of the page cilindro.html, under Node.js alone (no npm
// package, no WebDriver), as tests/cmake/page_browser.cmake runs it:
//
//   node browser_test.js ENGINE BROWSER SCRATCH PAGE HARNESS REPORT ENTRY CASES
//
// ENGINE is chromium, firefox or webkit, BROWSER its program, SCRATCH an empty
// folder for its profile and its log; PAGE the page, HARNESS the tests' page
// (harness.html), REPORT the report's bytes (tests/data/report.txt), ENTRY the
// console entry program and CASES the program that prints the entry's cases
// (entry_cases.cpp), both of the WebAssembly build. It serves the harness (/),
// the page (/cilindro.html) and the cases (/cases.json), and judges what the
// harness posts (harness.js says what) against REPORT and, for each case, what
// ENTRY writes under Node.js given its whole input. With ENGINE chromium-file,
// headless Chromium prints the page opened from the disk (file://), and the
// report, its status and the console's first prompt are checked there.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");

const { browse, logTail } = require("./browsers.js");

const timeLimit = 120000;  // ms for the browser to start, run every check and post
const [engine, browser, scratch, page, harness, reportFile, entryProgram, casesProgram] = process.argv.slice(2);
const failures = [];

const fail = (message) => failures.push(message);
// Text with its control characters shown, for a message.
const shown = (text) => JSON.stringify(text);

function expectEqual(what, actual, expected) {
  if (actual !== expected) {
    fail(`${what}: ${shown(actual)}, expected ${shown(expected)}`);
  }
}

// The console entry's cases, as the cases program prints them.
function entryCases() {
  const cases = JSON.parse(run(casesProgram, [], ""));
  return cases.map(({ table, name, input }) => ({ name: `${table}.${name}`, input }));
}

// The tables' cases as the page is served them (`served`), given back to the
// cases program to hold to its tables, so that the page is given each input
// the tests give.
function checkServed(served) {
  const cases = JSON.parse(served).filter(({ name }) => !ownCases.some((own) => own.name === name));
  const givenBack = cases.map(({ name, input }) => `${name.replace(".", "\0")}\0${input}\0`).join("");
  run(casesProgram, ["--check"], givenBack, `the ${cases.length} cases served`);
}

// What `program`, a program of the build, writes under Node.js given `input`
// and then the end of its input (for the entry program, what the page must
// show); it must exit 0 and write nothing on its standard error.
function run(program, args, input, given = shown(input)) {
  const options = { input, encoding: "utf8", timeout: 30000 };
  const result = childProcess.spawnSync(process.execPath, [program, ...args], options);
  if (result.status !== 0 || result.stderr !== "") {
    throw new Error(`${[program, ...args].join(" ")} given ${given}: status ${result.status}, ` +
      `${shown(result.stderr)}`);
  }
  return result.stdout;
}

// The text of the element of `id` in a page as Chromium prints it.
function elementText(dom, id) {
  const match = dom.match(new RegExp(`<(\\w+) id="${id}"[^>]*>([^<]*)</\\1>`));
  if (!match) {
    fail(`the page from the disk has no element #${id} with text`);
    return undefined;
  }
  const entities = { amp: "&", lt: "<", gt: ">", quot: '"', nbsp: "\u00a0" };
  return match[2].replace(/&(\w+);/g, (entity, name) => entities[name] ?? entity);
}

// What each engine's browser says it is, its user agent (Chromium's names
// AppleWebKit too; WebKit's names no other browser).
const agents = {
  chromium: /\b(HeadlessChrome|Chrome)\//,
  firefox: /\bFirefox\//,
  webkit: /^(?!.*\b(HeadlessChrome|Chrome|Chromium|Firefox)\/).*\bAppleWebKit\//,
};

const prompts = [" Valore cordinata X: ", " Valore cordinata Y: ", " Valore raggio: "];

// What a terminal shows for a few inputs typed a line at a time, byte for
// byte: each answer where it was typed, the next prompt after it.
const terminal = {
  "entries.one_line": " Valore cordinata X: 5 7 2\n Valore cordinata Y:  Valore raggio: \n" +
    " Centro: (5, 7), raggio: 2\n",
  "page.one_answer_a_line": " Valore cordinata X: 5\n Valore cordinata Y: 7\n Valore raggio: 2\n\n" +
    " Centro: (5, 7), raggio: 2\n",
  // Typed, then the end of the input: no line end echoed, and a failed read.
  "entries.letters_then_end_of_input": " Valore cordinata X: abc Valore cordinata Y:  Valore raggio: \n" +
    " Centro: (0, 0), raggio: 0 (lettura non riuscita)\n",
};
// The driver's own cases, after the tables'.
const ownCases = [{ name: "page.one_answer_a_line", input: "5\n7\n2\n" }];

// Relative luminance of a CSS colour rgb(...)/rgba(...), and the contrast of two.
function luminance(colour) {
  const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// One case of the console entry, typed a line at a time: at each answer, the
// console waiting and showing, after the answers echoed, the program's output
// so far up to a prompt; at the end, all of it, and status 0.
function judgeEntry(entry, expected) {
  const what = `the entry's case ${expected.name}`;
  if (entry.afterAgain.status !== "" || entry.afterAgain.errors !== "") {
    fail(`${what}: a new entry left the status ${shown(entry.afterAgain.status)}, the errors ` +
      `${shown(entry.afterAgain.errors)}`);
  }
  if (!entry.typable) {
    expectEqual(`${what}, which a text field cannot hold, by cilindro.run()`, entry.run.output, expected.output);
    expectEqual(`${what}: its status`, entry.run.status, 0);
    return;
  }
  let screen = "";
  let output = "";
  for (const [k, step] of entry.steps.entries()) {
    const at = `${what}, at the answer ${k + 1} (${shown(step.typed)})`;
    if (step.state !== "waiting" || !step.screen.startsWith(screen)) {
      fail(`${at}: the console is ${step.state} and shows ${shown(step.screen)}, after ${shown(screen)}`);
      return;
    }
    if (!step.fieldShown) {
      fail(`${at}: the console waits, and #entry-line is hidden`);
    }
    output += step.screen.slice(screen.length);
    if (!expected.output.startsWith(output) || !prompts.some((prompt) => output.endsWith(prompt))) {
      fail(`${at}: the console shows ${shown(step.screen)}, whose output is not the program's up to a prompt ` +
        `(${shown(expected.output)})`);
      return;
    }
    screen = step.screen + step.typed;
  }
  if (!entry.screen.startsWith(screen)) {
    fail(`${what}: the console shows ${shown(entry.screen)} at the end, after ${shown(screen)}`);
    return;
  }
  expectEqual(`${what}: the program's output on the console`, output + entry.screen.slice(screen.length),
    expected.output);
  expectEqual(`${what}: the console's state at the end`, entry.state, "ended");
  expectEqual(`${what}: #entry-line shown at the end`, entry.fieldShown, false);
  expectEqual(`${what}: #entry-status`, entry.status, "0");
  if (expected.name in terminal) {
    expectEqual(`${what}: #entry-console`, entry.screen, terminal[expected.name]);
  }
}

function judge(result, report, cases) {
  for (const error of result.errors) {
    fail(`the harness: ${error}`);
  }
  for (const part of ["userAgent", "report", "entries", "errorBoxes", "aborted", "abortedReport", "keyboard",
    "narrow", "light", "dark", "failingOutput", "sweep", "control"]) {
    if (result[part] === undefined) {
      fail(`the harness posted no ${part}`);
    }
  }
  if (failures.length > 0) {
    return;
  }
  if (!agents[engine].test(result.userAgent)) {
    fail(`the browser says it is ${shown(result.userAgent)}, which is not ${engine}'s`);
  }
  expectEqual("#report at the load event", result.report, report);
  expectEqual("#report as rendered at the load event", result.reportRendered, report);
  expectEqual("#report-status at the load event", result.reportStatus, "0");
  expectEqual("the entry's cases run", result.entries.length, cases.length);
  for (const [i, entry] of result.entries.entries()) {
    if (i < cases.length) {
      judgeEntry(entry, cases[i]);
    }
  }
  for (const name of Object.keys(terminal)) {
    if (!cases.some((c) => c.name === name)) {
      fail(`no case ${name}, whose console's bytes are given`);
    }
  }
  for (const { when, id, text, shown: visible } of result.errorBoxes) {
    if (visible !== (text !== "")) {
      fail(`#${id} ${when}: ${visible ? "shown" : "hidden"} with the text ${shown(text)}`);
    }
  }
  for (const [part, aborted] of [["entry", result.aborted], ["report", result.abortedReport]]) {
    expectEqual(`an aborted ${part}: #${part}-status`, aborted.status, "interrotto");
    if (aborted.errors === "") {
      fail(`an aborted ${part}: #${part}-errors says nothing`);
    }
  }
  expectEqual("the first element that Tab reaches", result.keyboard.first, "entry-line");
  if (!result.keyboard.inTheForm || (result.keyboard.fields !== 1 && result.keyboard.submitButtons === 0)) {
    fail(`Enter in #entry-line does not submit its form: ${JSON.stringify(result.keyboard)}`);
  }
  if (result.narrow.scrollWidth > result.narrow.clientWidth) {
    fail(`at 320 px the page scrolls across: ${JSON.stringify(result.narrow)}`);
  }
  if (result.dark.length === 0) {
    fail("the page has no colours for a dark scheme");
  }
  for (const [scheme, colours, background] of [["light", result.light, (l) => l > 0.8], ["dark", result.dark,
    (l) => l < 0.05]]) {
    for (const { selector, color, background: behind } of colours) {
      if (contrast(color, behind) < 4.5) {
        fail(`${scheme}: ${selector}'s text ${color} on ${behind} is hard to read`);
      }
      if ((selector === "body" || selector === "#report") && !background(luminance(behind))) {
        fail(`${scheme}: ${selector}'s background ${behind} is not a ${scheme} one`);
      }
    }
  }
  expectEqual("the report with a failing output: its status", result.failingOutput.status, 1);
  expectEqual("the report with a failing output: its standard error", result.failingOutput.errors,
    "cilindro: errore di scrittura sullo standard output: I/O error\n");
  if (result.sweep.status !== 0 || !/^0 of \d+ cylinders differ\n$/.test(result.sweep.output)) {
    fail(`the sweep: status ${result.sweep.status}, ${shown(result.sweep.output)}`);
  }
  if (result.control.status !== 1 || !/^[1-9]\d* of \d+ cylinders differ\n/.test(result.control.output)) {
    fail(`the sweep scaled, which must differ: status ${result.control.status}, ${shown(result.control.output)}`);
  }
}

// The page from the disk, as Chromium printed it.
function judgeFromDisk(dom, report) {
  expectEqual("#report from the disk", elementText(dom, "report"), report);
  expectEqual("#report-status from the disk", elementText(dom, "report-status"), "0");
  expectEqual("#entry-console from the disk", elementText(dom, "entry-console"), prompts[0]);
  const state = dom.match(/<pre id="entry-console"[^>]* data-state="(\w+)"/);
  expectEqual("#entry-console's state from the disk", state && state[1], "waiting");
}

async function main() {
  const report = fs.readFileSync(reportFile, "utf8");
  const fromDisk = engine === "chromium-file";
  // What the entry program writes under Node.js, the build's own libc++
  // readings, is what the page must show; got before the browser's clock starts.
  const cases = fromDisk ? [] : [...entryCases(), ...ownCases];
  for (const c of cases) {
    c.output = run(entryProgram, [], c.input);
  }
  const html = "text/html; charset=utf-8";
  const served = JSON.stringify(cases.map(({ name, input }) => ({ name, input })));
  if (!fromDisk) {
    checkServed(served);
  }
  const options = fromDisk ? { pages: {}, untilEnd: true, url: () => new URL(`file://${path.resolve(page)}`).href } : {
    pages: { "/": [html, fs.readFileSync(harness)], "/cilindro.html": [html, fs.readFileSync(page)],
      "/cases.json": ["application/json", served] },
    url: (port) => `http://127.0.0.1:${port}/`,
    posted: (body, done) => done(JSON.parse(body)),
  };
  let result;
  try {
    result = await browse({ engine, browser, scratch, timeLimit, ...options });
  } catch (error) {
    fail(`${engine}: the browser gave no result: ${error.message}`);
    return;
  }
  if (fromDisk) {
    judgeFromDisk(result, report);
  } else {
    judge(result, report, cases);
    if (failures.length === 0) {
      console.log(`${engine}: the report, ${cases.length} cases of the entry's console, the error boxes, an ` +
        "abort, the keyboard, the width, the colours, the failing output and the sweep");
    }
  }
}

main()
  .catch((error) => fail(String(error.stack ?? error)))
  .then(() => {
    if (failures.length > 0) {
      console.log(failures.join("\n"));
      console.log(`\n${engine}'s browser said, at the end:\n${logTail(scratch)}`);
      process.exitCode = 1;
    }
  });
