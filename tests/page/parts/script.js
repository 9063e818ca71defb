// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT
"use strict";
