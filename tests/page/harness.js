// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Drives the page cilindro.html, open in the frame #page, through its ids and
// window.cilindro only, as a user's script would, and posts what it found to
// the server that served it (POST /result, JSON), for the test to judge:
//   report, reportStatus   the text of #report and #report-status, once set;
//   entries                for each case of GET /cases.json ({name, input}),
//                          the text of #entry-output and #entry-status after
//                          #entry-input was given the input and #entry-run
//                          pressed;
//   failingOutput          the report run by cilindro.run() with a standard
//                          output that throws: {status, errors};
//   sweep, control         the module cilindroSweep (measure_sweep.cpp) run by
//                          cilindro.run(), as it is and with its cylinders
//                          scaled by the next double after 1: {status, output};
//   errors                 what went wrong in this script, if anything.
(() => {
  "use strict";

  const waitLimit = 20000;  // ms that the page may take to set an element

  // Resolves once ready() is true, polled; rejects after waitLimit.
  function until(ready, what) {
    const start = Date.now();
    return new Promise((resolve, reject) => {
      const poll = () => {
        if (ready()) {
          resolve();
        } else if (Date.now() - start > waitLimit) {
          reject(new Error(`${what}: not within ${waitLimit} ms`));
        } else {
          setTimeout(poll, 10);
        }
      };
      poll();
    });
  }

  // Runs a module by the page's own run(), its output taken byte by byte.
  async function runModule(page, factory, args) {
    const written = [];
    const ended = await page.cilindro.run(factory, { args, write: (byte) => written.push(byte) });
    return { status: ended.status, output: new TextDecoder().decode(new Uint8Array(written)), errors: ended.errors };
  }

  async function check(result) {
    const cases = await (await fetch("cases.json")).json();
    const frame = document.getElementById("page");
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

    await until(() => element("report-status").textContent !== "", "#report-status");
    result.report = element("report").textContent;
    result.reportStatus = element("report-status").textContent;

    result.entries = [];
    for (const { name, input } of cases) {
      element("entry-input").value = input;
      element("entry-run").click();
      await until(() => element("entry-status").textContent !== "", `#entry-status after ${name}`);
      result.entries.push({ name, output: element("entry-output").textContent, status: element("entry-status").textContent });
    }

    result.failingOutput = await page.cilindro.run(page.cilindro.report, {
      write: () => {
        throw new Error("this output fails");
      },
    });

    result.sweep = await runModule(page, cilindroSweep, []);
    result.control = await runModule(page, cilindroSweep, ["0x1.0000000000001p+0"]);
  }

  const result = { errors: [] };
  check(result)
    .catch((error) => result.errors.push(error && error.stack ? `${error}\n${error.stack}` : String(error)))
    .then(() => fetch("result", { method: "POST", body: JSON.stringify(result) }));
})();
