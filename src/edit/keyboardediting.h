// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "edit/editresult.h"
#include "edit/styleclipboard.h"
#include "model/design.h"

namespace vun {

// The keys the canvas acts on; letters in either case are the same key. Help is the key that
// carries ß and ? on a German layout, or F1.
enum class EditKey { Left, Right, Up, Down, Delete, G, S, W, Escape, Help, Other };

// One key pressed on the canvas. Without Shift the cursor keys move the current button one grid
// step within the page; with Shift they make it 2 pixels wider, narrower, taller or lower. Delete,
// G, S and W are the clipboard operations; Escape does nothing; Help asks for the help window.
// With several objects selected the cursor keys move the whole selection and Shift resizes every
// selected button; Delete deletes every selected object.
// `shift` comes from the key event's own modifiers. Every key but Other is consumed.
EditResult keyDown(Design& design, StyleClipboard& clipboard, EditKey key, bool shift);

}  // namespace vun
