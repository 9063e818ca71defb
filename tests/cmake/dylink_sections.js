// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// For linkage.cmake: prints how many dylink.0 sections the WebAssembly module
// of PROGRAM.js has, held as a base64 data URL, as emscripten's -sSINGLE_FILE writes it.
//
//   node dylink_sections.js PROGRAM.js
'use strict';

const program = process.argv[2];
const text = require('fs').readFileSync(program, 'latin1');
const inside = text.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/);
if (!inside) {
    console.error(`${program} holds no WebAssembly module`);
    process.exit(1);
}
const wasm = new WebAssembly.Module(Buffer.from(inside[1], 'base64'));
console.log(WebAssembly.Module.customSections(wasm, 'dylink.0').length);
