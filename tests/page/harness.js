// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Drives the page cilindro.html, open in the frame #page, through its ids and
// window.cilindro only, as a user's script would, and posts what it found
// (POST /result, JSON) for browser_test.js to judge: the user agent; #report,
// as text and as rendered, and #report-status at the load event; each case of
// GET /cases.json in a new entry, each line typed in #entry-line and its form
// submitted, the rest sent with the end of the input (#entry-end, or Ctrl-D in
// the field), and the console at each answer and at the end (a case that a
// text field cannot hold run by cilindro.run() instead); each error box at
// each of these points; an entry, and the page written anew in a frame of its
// own, where no instance can be made; what Tab reaches first, and the form of
// #entry-line; the widths at 320 px; the colours, light and with the dark
// rules made to hold; the report with a standard output that throws; and the
// module cilindroSweep (measure_sweep.cpp), as it is and with its cylinders
// scaled by the next double after 1. What went wrong here goes in `errors`.
(() => {
  "use strict";

  const waitLimit = 20000;  // ms that the page may take to set an element

  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // Resolves once ready() is true, polled; rejects after waitLimit.
  async function until(ready, what) {
    const start = Date.now();
    while (!ready()) {
      if (Date.now() - start > waitLimit) {
        throw new Error(`${what}: not within ${waitLimit} ms`);
      }
      await pause(10);
    }
  }

  // Runs a module by the page's own run(), its output taken byte by byte.
  async function runModule(page, factory, options) {
    const written = [];
    const ended = await page.cilindro.run(factory, { ...options, write: (byte) => written.push(byte) });
    return { status: ended.status, output: new TextDecoder().decode(new Uint8Array(written)), errors: ended.errors };
  }

  // The report as the page has it at its load event.
  const frame = document.getElementById("page");
  const atLoad = new Promise((resolve) => {
    frame.addEventListener("load", () => {
      const report = frame.contentDocument.getElementById("report");
      const status = frame.contentDocument.getElementById("report-status");
      resolve({
        report: report && report.textContent,
        reportRendered: report && report.innerText,
        reportStatus: status && status.textContent,
      });
    });
  });

  async function check(result) {
    const cases = await (await fetch("cases.json")).json();
    const loaded = () => {
      const document = frame.contentDocument;
      return document && document.URL.endsWith("/cilindro.html") && document.readyState === "complete";
    };
    await until(loaded, "the page loading");
    const page = frame.contentWindow;
    const element = (id) => {
      const found = frame.contentDocument.getElementById(id);
      if (!found) {
        throw new Error(`the page has no element #${id}`);
      }
      return found;
    };
    const outcome = (part) => ({
      status: element(`${part}-status`).textContent,
      errors: element(`${part}-errors`).textContent,
    });
    // Whether an element is on the screen: laid out, with a size.
    const shown = (id) => {
      const box = element(id).getBoundingClientRect();
      return box.width > 0 && box.height > 0;
    };
    const boxes = (when) => {
      for (const id of ["report-errors", "entry-errors"]) {
        result.errorBoxes.push({ when, id, text: element(id).textContent, shown: shown(id) });
      }
    };

    Object.assign(result, await atLoad);
    boxes("at the load event");

    // Every other case ends its input by Ctrl-D in the field, the others by
    // the end button.
    const console_ = element("entry-console");
    const line = element("entry-line");
    const form = element("entry-form");
    const settled = (what) => until(() => console_.dataset.state !== "running", what);
    const view = () => ({
      screen: console_.textContent,
      state: console_.dataset.state,
      fieldShown: shown("entry-line"),
    });
    result.entries = [];
    for (const [i, { name, input }] of cases.entries()) {
      element("entry-again").click();
      await settled(`${name}: a new entry`);
      const entry = { name, steps: [], typable: true };
      entry.afterAgain = outcome("entry");
      const lines = input.split(/(?<=\n)/);
      const rest = lines.length > 0 && !lines[lines.length - 1].endsWith("\n") ? lines.pop() : "";
      for (const [j, typed] of [...lines, rest].entries()) {
        const last = j === lines.length;
        if (console_.dataset.state !== "waiting") {
          break;
        }
        const answer = last ? typed : typed.slice(0, -1);
        line.value = answer;
        if (line.value !== answer) {
          entry.typable = false;
          break;
        }
        entry.steps.push({ ...view(), typed });
        if (!last) {
          form.requestSubmit();
        } else if (i % 2 === 0) {
          element("entry-end").click();
        } else {
          const ctrlD = { key: "d", ctrlKey: true, bubbles: true, cancelable: true };
          line.dispatchEvent(new KeyboardEvent("keydown", ctrlD));
        }
        await settled(`${name}: the answer ${JSON.stringify(typed)}`);
      }
      if (entry.typable) {
        Object.assign(entry, view(), { status: element("entry-status").textContent });
      } else {
        // A line that a text field cannot hold (a CR).
        entry.run = await runModule(page, page.cilindro.entry, { input });
      }
      boxes(`after the case ${name}`);
      result.entries.push(entry);
    }

    // An aborted entry.
    const instance = page.WebAssembly.Instance;
    const planted = function planted() {
      throw new Error("an instance that cannot be made");
    };
    page.WebAssembly.Instance = planted;
    try {
      element("entry-again").click();
      await until(() => console_.dataset.state === "ended", "the aborted entry's end");
    } finally {
      page.WebAssembly.Instance = instance;
    }
    result.aborted = outcome("entry");
    boxes("after an aborted entry");

    // An aborted report: document.open() keeps the frame's globals.
    const pageText = await (await fetch("cilindro.html")).text();
    const other = document.createElement("iframe");
    document.body.append(other);
    other.contentWindow.WebAssembly.Instance = planted;
    other.contentDocument.open();
    other.contentDocument.write(pageText);
    other.contentDocument.close();
    const otherText = (id) => {
      const found = other.contentDocument.getElementById(id);
      return found ? found.textContent : "";
    };
    await until(() => otherText("report-status") !== "" || otherText("report-errors") !== "",
      "the aborted report's end");
    result.abortedReport = { status: otherText("report-status"), errors: otherText("report-errors") };
    other.remove();

    // Enter submits a form of one field, or one with a submit button.
    element("entry-again").click();
    await settled("the keyboard's entry");
    const tabbable = [...frame.contentDocument.querySelectorAll("a[href], button, input, select, textarea, [tabindex]")]
      .filter((e) => !e.disabled && e.tabIndex >= 0 && e.getBoundingClientRect().width > 0);
    const fields = [...form.elements]
      .filter((e) => e.tagName === "INPUT" && e.type !== "submit" && e.type !== "button");
    result.keyboard = {
      first: tabbable.length > 0 ? tabbable[0].id : "",
      fields: fields.length,
      submitButtons: [...form.elements].filter((e) => e.type === "submit").length,
      inTheForm: line.form === form,
    };

    frame.width = "320";
    await pause(100);
    const root = frame.contentDocument.documentElement;
    result.narrow = { scrollWidth: root.scrollWidth, clientWidth: root.clientWidth };
    frame.width = "800";

    // The colours, light, and with the page's dark rules made to hold.
    const colours = () =>
      ["body", "#report", "#entry-console", "#entry-errors"].map((selector) => {
        const found = frame.contentDocument.querySelector(selector);
        const style = page.getComputedStyle(found);
        let background = style.backgroundColor;
        for (let e = found; e && /rgba\(0, 0, 0, 0\)|transparent/.test(background); e = e.parentElement) {
          background = page.getComputedStyle(e).backgroundColor;
        }
        return { selector, color: style.color, background };
      });
    result.light = colours();
    const dark = [...frame.contentDocument.styleSheets].flatMap((sheet) => [...sheet.cssRules])
      .filter((rule) => rule.media && /prefers-color-scheme:\s*dark/.test(rule.media.mediaText));
    const media = dark.map((rule) => rule.media.mediaText);
    dark.forEach((rule) => {
      rule.media.mediaText = "all";
    });
    result.dark = dark.length > 0 ? colours() : [];
    dark.forEach((rule, i) => {
      rule.media.mediaText = media[i];
    });

    result.failingOutput = await page.cilindro.run(page.cilindro.report, {
      write: () => {
        throw new Error("this output fails");
      },
    });

    result.sweep = await runModule(page, cilindroSweep, { args: [] });
    result.control = await runModule(page, cilindroSweep, { args: ["0x1.0000000000001p+0"] });
  }

  const result = { errors: [], errorBoxes: [], userAgent: navigator.userAgent };
  check(result)
    .catch((error) => result.errors.push(error && error.stack ? `${error}\n${error.stack}` : String(error)))
    .then(() => fetch("result", { method: "POST", body: JSON.stringify(result) }));
})();
