// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The page's own script: it runs the report as the page opens, and the
// console entry with the answers of the field at each press of the button,
// each shown as the program writes it, with its exit status. The modules are
// the factories cilindroReport and cilindroEntry (cmake/web.cmake), defined by
// the page's scripts before this one. window.cilindro is for scripts of the
// page's users: { report, entry, run }; nothing else is global.
(() => {
"use strict";

// Runs the program of a module's factory once, with the arguments `args`, the
// UTF-8 bytes of `input` on its standard input and then the end of the input,
// and each byte that it writes on its standard output given to write(byte).
// A write(byte) that throws fails the program's write, as an I/O error (EIO):
// in a page every write error is that one. Resolves, once the program has
// ended, to its exit status and the text it wrote on standard error; rejects
// if it was aborted.
function run(factory, { args = [], input = "", write }) {
  const bytes = new TextEncoder().encode(input);
  let next = 0;
  const errors = [];
  return new Promise((resolve, reject) => {
    factory({
      arguments: args,
      stdin: () => (next < bytes.length ? bytes[next++] : null),
      // The bytes come signed, as the module's memory holds them.
      stdout: (byte) => write(byte & 0xff),
      stderr: (byte) => {
        errors.push(byte & 0xff);
      },
      onExit: (status) => resolve({ status, errors: text(errors) }),
      onAbort: (what) => reject(new Error(`interrotto: ${what}`)),
    }).catch(reject);
  });
}

function text(bytes) {
  return new TextDecoder().decode(new Uint8Array(bytes));
}

// Runs a program into its part of the page: PART-output (or PART, the
// report's) shows what it wrote, PART-errors what it wrote on standard error,
// if anything, and PART-status its exit status once it has ended, or
// "interrotto" if it was aborted. All three are emptied as it starts.
async function show(factory, input, part, outputId) {
  const output = document.getElementById(outputId);
  const errors = document.getElementById(`${part}-errors`);
  const status = document.getElementById(`${part}-status`);
  output.textContent = "";
  errors.textContent = "";
  errors.hidden = true;
  status.textContent = "";
  const written = [];
  try {
    const ended = await run(factory, { input, write: (byte) => written.push(byte) });
    output.textContent = text(written);
    errors.textContent = ended.errors;
    errors.hidden = ended.errors === "";
    status.textContent = String(ended.status);
  } catch (error) {
    output.textContent = text(written);
    errors.textContent = error.message;
    errors.hidden = false;
    status.textContent = "interrotto";
  }
}

window.cilindro = Object.freeze({ report: cilindroReport, entry: cilindroEntry, run });

show(cilindroReport, "", "report", "report");

const button = document.getElementById("entry-run");
button.addEventListener("click", async () => {
  button.disabled = true;
  try {
    await show(cilindroEntry, document.getElementById("entry-input").value, "entry", "entry-output");
  } finally {
    button.disabled = false;
  }
});
})();
