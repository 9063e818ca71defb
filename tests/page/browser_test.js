// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// One browser's test of the page cilindro.html, under Node.js alone (no npm
// package, no WebDriver), as tests/cmake/page_browser.cmake runs it:
//
//   node browser_test.js ENGINE BROWSER SCRATCH PAGE HARNESS REPORT ENTRY CASES
//
// ENGINE is chromium, firefox or webkit, BROWSER its program; SCRATCH an empty
// folder of the test's own, for the browser's profile and its log; PAGE the
// page, HARNESS the tests' page (harness.html), REPORT the report's bytes
// (tests/data/report.txt), ENTRY the console entry program of the WebAssembly
// build (cerchio_da_console.js), CASES the program of that build that prints
// the entry's cases (cilindro_page_entry_cases.js, from entry_cases.cpp).
//
// A server of its own on 127.0.0.1, on a port the system picks, serves the
// harness (/), the page (/cilindro.html) and the entry's cases
// (/cases.json), and takes what the harness posts (/result). The browser
// (browsers.js starts it) opens the harness, in a process group of its own,
// which is ended, with the server, once the result is in, or when the time is
// up, pass or fail; a browser that ends, or posts nothing in time, fails the
// test, as does a result without any of its parts. The test passes when the
// browser gave:
//   - a user agent of ENGINE's browser, so that each engine's test runs its own;
//   - at the page's load event, the report, byte for byte, in #report's text
//     and as it is rendered (innerText), and exit status 0;
//   - for each input of the entry's tables, and the driver's own cases, typed
//     a line at a time: at each answer, the console waiting, and showing, after
//     the answers echoed where they were typed, a part of what the entry
//     program writes under Node.js when given the whole input (the build's own
//     libc++ readings) that ends with a prompt; at the end, all that it writes,
//     the console ended and status 0; for a few inputs, what a terminal shows,
//     byte for byte; a case that a text field cannot hold (a CR) given by
//     cilindro.run() instead; as many cases as were served;
//   - each error box shown when it has text, and only then;
//   - an entry, and the report as the page opens, whose instance cannot be
//     made: status "interrotto", and why;
//   - the field the first element Tab reaches, and Enter's submitting its form;
//   - at 320 px, no scrolling across; the colours readable, light, and with the
//     page's dark rules made to hold, dark;
//   - with a standard output that fails, exit status 1 and the error line;
//   - the measures of the model's sweep equal to the compiler's, and a
//     control, the sweep scaled, that differs.
// With ENGINE chromium-file it opens the page itself from the disk (file://)
// with headless Chromium, which prints the page as it stands once it has
// run, and checks the report and its status there, and the console waiting
// at the first prompt.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");

const { start, logTail } = require("./browsers.js");

const timeLimit = 120000;  // ms for the browser to start, run every check and post
const [engine, browser, scratch, page, harness, reportFile, entryProgram, casesProgram] = process.argv.slice(2);
const failures = [];

function fail(message) {
  failures.push(message);
}

// Text with its control characters shown, for a message.
function shown(text) {
  return JSON.stringify(text);
}

function expectEqual(what, actual, expected) {
  if (actual !== expected) {
    fail(`${what}: ${shown(actual)}, expected ${shown(expected)}`);
  }
}

// The console entry's cases, as its tests have them: the rows of their tables
// entries[] and sessions[], each its table, name and input, as the cases
// program prints them under Node.js. What is read here is given back to the
// program, which holds it to the tables (every case, in order, byte for
// byte), so that the page is given each input the tests give.
function entryCases() {
  const printed = run(casesProgram, [], "");
  let tables;
  try {
    tables = JSON.parse(printed);
  } catch (error) {
    throw new Error(`${casesProgram} printed what is not JSON: ${error.message}`);
  }
  const cases = [];
  for (const table of ["entries", "sessions"]) {
    if (!Array.isArray(tables[table])) {
      throw new Error(`${casesProgram} printed no table ${table}`);
    }
    for (const { name, input } of tables[table]) {
      cases.push({ table, name, input });
    }
  }
  const givenBack = cases.map(({ table, name, input }) => `${table}\0${name}\0${input}\0`).join("");
  run(casesProgram, ["--check"], givenBack, `the ${cases.length} cases read`);
  return cases.map(({ table, name, input }) => ({ name: `${table}.${name}`, input }));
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

// Serves the harness and the page, and resolves to what the harness posts.
function serve(cases, onListening) {
  const files = {
    "/": [harness, "text/html; charset=utf-8"],
    "/cilindro.html": [page, "text/html; charset=utf-8"],
  };
  let server;
  const result = new Promise((resolve, reject) => {
    server = http.createServer((request, response) => {
      if (request.method === "POST" && request.url === "/result") {
        let body = "";
        request.on("data", (data) => {
          body += data;
        });
        request.on("end", () => {
          response.writeHead(204).end();
          try {
            resolve(JSON.parse(body));
          } catch (error) {
            reject(new Error(`the harness posted what is not JSON: ${error.message}`));
          }
        });
      } else if (request.method === "GET" && request.url === "/cases.json") {
        response.writeHead(200, { "Content-Type": "application/json" }).end(JSON.stringify(cases));
      } else if (request.method === "GET" && request.url in files) {
        const [file, type] = files[request.url];
        response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-store" }).end(fs.readFileSync(file));
      } else {
        response.writeHead(404).end();
      }
    });
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => onListening(server.address().port));
  });
  return { result, close: () => server.close() };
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

// The console entry's prompts, as the program writes them.
const prompts = [" Valore cordinata X: ", " Valore cordinata Y: ", " Valore raggio: "];

// What a terminal shows for a few inputs typed a line at a time, byte for
// byte: each answer where it was typed, the next prompt after it.
const terminal = {
  "entries.one_line": " Valore cordinata X: 5 7 2\n Valore cordinata Y:  Valore raggio: \n" +
    " Centro: (5, 7), raggio: 2\n",
  "page.one_answer_a_line": " Valore cordinata X: 5\n Valore cordinata Y: 7\n Valore raggio: 2\n\n" +
    " Centro: (5, 7), raggio: 2\n",
  // Typed, then the end of the input: no line end echoed, and a failed read.
  "entries.letters_then_end_of_input": " Valore cordinata X: abc Valore cordinata Y:  Valore raggio: \n Centro: (0, 0), " +
    "raggio: 0 (lettura non riuscita)\n",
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

// One case of the console entry, driven a line at a time: at each answer the
// console waits, with its field shown, and shows what the program wrote so
// far (a part of what it writes given the whole input under Node.js,
// `expected.output`) ending with a prompt, after the answers echoed where they
// were typed; at the end it shows all that the program wrote, so, its field
// is hidden, and the program ended with status 0.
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

async function main() {
  const report = fs.readFileSync(reportFile, "utf8");
  // The entry's cases, and what the entry program writes given each: before
  // the clock starts, which an error here would leave running.
  const cases = engine === "chromium-file" ? [] : [...entryCases(), ...ownCases];
  for (const c of cases) {
    c.output = run(entryProgram, [], c.input);
  }
  let browserEnded = () => {};
  const ended = new Promise((resolve) => {
    browserEnded = resolve;
  });
  let timer;
  const timeUp = new Promise((resolve) => {
    timer = setTimeout(() => resolve(`nothing within ${timeLimit / 1000} s`), timeLimit);
  });

  if (engine === "chromium-file") {
    const running = start(engine, browser, scratch, new URL(`file://${path.resolve(page)}`).href, browserEnded);
    const outcome = await Promise.race([ended, timeUp]);
    const dom = running.output();
    await running.end();
    clearTimeout(timer);
    if (dom === "") {
      fail(`${outcome}, and no page printed`);
    } else {
      expectEqual("#report from the disk", elementText(dom, "report"), report);
      expectEqual("#report-status from the disk", elementText(dom, "report-status"), "0");
      expectEqual("#entry-console from the disk", elementText(dom, "entry-console"), prompts[0]);
      const state = dom.match(/<pre id="entry-console"[^>]* data-state="(\w+)"/);
      expectEqual("#entry-console's state from the disk", state && state[1], "waiting");
    }
    return;
  }

  let running;
  const server = serve(
    cases.map(({ name, input }) => ({ name, input })),
    (port) => {
      running = start(engine, browser, scratch, `http://127.0.0.1:${port}/`, browserEnded);
    },
  );
  try {
    const outcome = await Promise.race([server.result, ended, timeUp]);
    if (typeof outcome === "string") {
      fail(`${engine}: no result posted: ${outcome}`);
    } else {
      judge(outcome, report, cases);
      if (failures.length === 0) {
        console.log(`${engine}: the report, ${cases.length} cases of the entry's console, the error boxes, an ` +
          "abort, the keyboard, the width, the colours, the failing output and the sweep");
      }
    }
  } finally {
    clearTimeout(timer);
    if (running) {
      await running.end();
    }
    server.close();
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
