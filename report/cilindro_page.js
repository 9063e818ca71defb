// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The page's own script: it runs the report as the page opens, and the
// console entry at a console of the page's own, each shown as the program
// writes it, with its exit status. Both programs are in the one module whose
// factory is cilindroPrograms (cmake/web.cmake), defined by the page's script
// before this one; an instance runs the program its thisProgram names.
// window.cilindro is for scripts of the page's users: { report, entry, run };
// nothing else is global.
//
// The console: the entry's program reads its standard input as at a
// terminal, and a read that finds nothing typed waits for the user's answer.
// A page's script cannot wait inside a program's read (emscripten's Asyncify
// could suspend one, but then never ends the program with onExit, and makes
// the module some 160 kB larger; a worker can wait only on a
// SharedArrayBuffer, which a page opened from the disk cannot have), so the
// program runs again, in a new instance, at each answer, given all that was
// typed so far, and stops at its first read that finds nothing more typed:
// what it wrote until then is what a terminal would show while the program
// waits there. The program is the same each time and reads the same bytes,
// so each run writes what the one before wrote, and then more; the console
// shows each answer where it was typed, as a terminal echoes it, and then
// what the program wrote after it.
//
// Where a read starts is known from the read itself: the instance's standard
// input keeps emscripten's device, but its stream's read is run()'s own, set
// before main() starts. The device's own read calls the stdin function once a
// byte, and cannot tell a read that starts with nothing typed (which must
// wait) from the rest of a read already given bytes (which must end there).
(() => {
"use strict";

// What a run of a program that waits for more input than was typed throws
// from its read, to stop it there.
const waits = Object.freeze({ waits: "for input" });

// Each module's WebAssembly, compiled, by its factory; and how an instance is
// made of it, for emscripten's instantiateWasm.
const compiled = new WeakMap();
function instantiate(factory, module, imports, receive) {
  if (!compiled.has(factory)) {
    compiled.set(factory, new WebAssembly.Module(module.wasmBytes()));
  }
  const instance = new WebAssembly.Instance(compiled.get(factory), imports);
  receive(instance, compiled.get(factory));
  return instance.exports;
}

// Runs the program of a module's factory once, with the arguments `args` and
// the UTF-8 bytes of `input` on its standard input, and each byte that it
// writes on its standard output given to write(byte). With `ended` (the
// default), the input ends after them; without it, a read that finds no more
// of them, at its start, waits: the run stops there. Each read returns at most
// a line, as a terminal's does. A write(byte) that throws fails the program's
// write, as an I/O error (EIO): in a page every write error is that one.
// Resolves, once the program has ended or stopped, to its exit status (null if
// it is waiting), whether it is waiting, and the text it wrote on standard
// error; rejects if it was aborted, or its instance could not be made. Each
// module is compiled once, by its first instance, for all the others.
function run(factory, { args = [], input = "", ended = true, write }) {
  const bytes = new TextEncoder().encode(input);
  let next = 0;
  const errors = [];
  // One read: the bytes typed, up to a line end, or the end of the input.
  const read = (stream, buffer, offset, length) => {
    if (length === 0) {
      return 0;
    }
    if (next === bytes.length) {
      if (ended) {
        return 0;
      }
      throw waits;
    }
    let count = 0;
    while (count < length && next < bytes.length) {
      const byte = bytes[next++];
      buffer[offset + count++] = byte;
      if (byte === 0x0a) {
        break;
      }
    }
    return count;
  };
  // What the runtime itself says of a failure, for the message of an abort;
  // why the instance could not be made, if it could not (the runtime would
  // say so, and then wait for it for ever).
  const said = [];
  let unmade;
  return new Promise((resolve, reject) => {
    let settled = false;
    const finish = (waiting, status) => {
      settled = true;
      resolve({ status, waiting, errors: text(errors) });
    };
    try {
      factory({
        arguments: args,
        // A device of standard input is made only for a function; its reads
        // are the ones above, set as the runtime is ready and before main().
        stdin: () => null,
        onRuntimeInitialized() {
          const stream = this.FS.getStream(0);
          stream.stream_ops = { ...stream.stream_ops, read };
        },
        // The bytes come signed, as the module's memory holds them.
        stdout: (byte) => write(byte & 0xff),
        stderr: (byte) => {
          errors.push(byte & 0xff);
        },
        onExit: (status) => finish(false, status),
        onAbort: (what) => {
          settled = true;
          reject(new Error(`interrotto: ${what}`));
        },
        printErr: (line) => said.push(line),
        instantiateWasm(imports, receive) {
          try {
            return instantiate(factory, this, imports, receive);
          } catch (error) {
            unmade = error;
            throw error;
          }
        },
      });
      // The module is compiled as the factory is called, and the program
      // runs then: by the time the factory returns, it has ended, or stopped
      // at a read, or was aborted, or could not start.
      if (unmade !== undefined) {
        reject(new Error(`interrotto: ${unmade}`));
      } else if (!settled) {
        reject(new Error(["interrotto: il programma non è terminato", ...said].join("\n")));
      }
    } catch (error) {
      if (error === waits) {
        finish(true, null);
      } else {
        reject(new Error([`interrotto: ${error}`, ...said].join("\n")));
      }
    }
  });
}

function text(bytes) {
  return new TextDecoder().decode(new Uint8Array(bytes));
}

// The program of the one module that an instance runs: argv[0], as a shell
// would give it.
const program = (name) => (options) => cilindroPrograms({ ...options, thisProgram: name });
const report = program("cilindro");
const entry = program("cerchio_da_console");

const element = (id) => document.getElementById(id);

// Shows what a program wrote on standard error in its box, which is shown
// only when it has text, and its status: its exit status, or "interrotto" if
// it was aborted.
function ended(part, errors, status) {
  const box = element(`${part}-errors`);
  box.textContent = errors;
  box.hidden = errors === "";
  element(`${part}-status`).textContent = status;
}

// The report, as the page opens.
async function showReport() {
  const written = [];
  try {
    const done = await run(report, { write: (byte) => written.push(byte) });
    element("report").textContent = text(written);
    ended("report", done.errors, String(done.status));
  } catch (error) {
    element("report").textContent = text(written);
    ended("report", error.message, "interrotto");
  }
}

// The console entry: what was typed so far, whether the input has ended,
// what the program wrote so far, and what the console shows.
const screen = element("entry-console");
const line = element("entry-line");
let session;

// The console's state: running, waiting (for the answer in the field) or
// ended. The field is hidden once the program has ended, and the focus, if it
// was there, goes to the button of a new entry.
function setState(state) {
  const focused = document.activeElement === line;
  screen.dataset.state = state;
  element("entry-end").disabled = state === "ended";
  if (state === "ended" && focused) {
    element("entry-again").focus();
  }
}

async function step() {
  setState("running");
  const written = [];
  const current = session;
  try {
    const done = await run(entry, { input: current.typed, ended: current.ended, write: (byte) => written.push(byte) });
    if (current !== session) {
      return;
    }
    show(text(written));
    if (done.waiting) {
      setState("waiting");
    } else {
      setState("ended");
      ended("entry", done.errors, String(done.status));
    }
  } catch (error) {
    if (current === session) {
      show(text(written));
      setState("ended");
      ended("entry", error.message, "interrotto");
    }
  }
}

// What the program wrote after what the console already shows of it.
function show(output) {
  session.screen += output.slice(session.output.length);
  session.output = output;
  screen.textContent = session.screen;
}

// A new entry: the console and its status emptied, and the program run.
function start() {
  session = { typed: "", ended: false, output: "", screen: "" };
  screen.textContent = "";
  line.value = "";
  ended("entry", "", "");
  step();
}

// The answer in the field, with its line end (Enter), or without it and then
// the end of the input (the end button, or Ctrl-D, as Ctrl-D twice at a
// terminal), echoed where it was typed.
function answer(endOfInput) {
  if (screen.dataset.state !== "waiting") {
    return;
  }
  const typed = endOfInput ? line.value : `${line.value}\n`;
  line.value = "";
  session.typed += typed;
  session.screen += typed;
  session.ended = endOfInput;
  screen.textContent = session.screen;
  step();
}

window.cilindro = Object.freeze({ report, entry, run });

showReport();

element("entry-form").addEventListener("submit", (event) => {
  event.preventDefault();
  answer(false);
});
line.addEventListener("keydown", (event) => {
  if (event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey && event.key.toLowerCase() === "d") {
    event.preventDefault();
    answer(true);
  }
});
element("entry-end").addEventListener("click", () => answer(true));
element("entry-again").addEventListener("click", () => {
  start();
  line.focus();
});
// The console's first prompt in a task of its own, once the report is on the
// page, so that the report is not kept waiting for it.
setTimeout(start, 0);
})();
