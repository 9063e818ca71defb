// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Run at the start of each instance of a web module (cmake/web.cmake): gives
// a page the module's WebAssembly, Module.wasmBytes(), so that it compiles it
// once for all the instances it makes (through Module.instantiateWasm).
Module["wasmBytes"] = () => getBinary(wasmBinaryFile);
