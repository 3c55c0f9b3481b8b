#pragma once

// Marks a text the interface shows so that the translation tools collect it,
// under a context that says where it belongs; the text itself stays as
// written. The layers above translate it in that context when they show it.
// lupdate is told to read this macro as QT_TRANSLATE_NOOP.
#define STELOVIR_TRANSLATABLE(context, text) text
