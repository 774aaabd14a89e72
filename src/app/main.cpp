// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/designerapp.h"

int main(int argc, char** argv) {
    return vun::runDesigner(argc, argv);
}
