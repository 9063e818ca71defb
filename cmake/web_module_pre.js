// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Gives a page a web module's WebAssembly, so that it compiles it once for all its instances.
Module["wasmBytes"] = () => getBinary(wasmBinaryFile);
