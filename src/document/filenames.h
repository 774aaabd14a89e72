// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <string>

namespace vun {

// A file name or path as the windows show it: UTF-8 as the file system speaks it, or, for a name
// that is not UTF-8 (made where names are Windows-1252), as that code page reads it.
QString displayName(const std::string& bytes);

// A path as the file dialogs give it, in the bytes the file system takes.
std::string pathBytes(const QString& path);
// The file system's bytes of a path as Qt's file classes take it.
QString qtPath(const std::string& path);

// The path by which a file is known from any folder and under any of its names: absolute, with
// links, "." and ".." resolved where the file exists.
std::string canonicalPath(const std::string& path);

}  // namespace vun
