#pragma once

#include "support/recording_surface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace stelovir::testing {

// Every field of a recorded call, so that two recordings compare field by
// field: the kind and arguments, the colour passed or set, the fill style
// set, the text printed, and the fill in force when a shape was drawn.
inline QString call_text(const SurfaceCall& call) {
    QString text = QString::fromStdString(describe(call));
    text += QString(" coloured %1 colour %2 style %3")
                .arg(call.coloured)
                .arg(call.colour, 6, 16, QChar('0'))
                .arg(call.style);
    if (call.op == SurfaceCall::Op::Circle || call.op == SurfaceCall::Op::Ellipse ||
        call.op == SurfaceCall::Op::Arc)
        text += QString(" drawn with fill %1 %2")
                    .arg(call.fill_style_at_draw)
                    .arg(call.fill_color_at_draw, 6, 16, QChar('0'));
    return text;
}

inline QStringList call_texts(const std::vector<SurfaceCall>& calls) {
    QStringList texts;
    for (const SurfaceCall& call : calls)
        texts << call_text(call);
    return texts;
}

// Every kind of call, each with arguments of its own, the fill changed on
// the way and text at a set position: a script for surfaces that pass calls on.
inline void draw_every_kind_of_call(Surface& s) {
    s.Line(1, 2, 3, 4);
    s.Line(5, 6, 7, 8, colours::blue);
    s.Circle(10, 11, 2);
    s.FillColor(colours::red);
    s.FillStyle(fill_solid);
    s.Circle(12, 13, 3);
    s.Arc(20, 21, 4, 0.5f, 4.1f);
    s.FillStyle(fill_transparent);
    s.Ellipse(30, 31, 5, 0.25f);
    s.Line(9, 8, 7, 6, colours::bright_green);
    s.CurrentX(7);
    s.CurrentY(9);
    s.Print(" Высота сброса:  400  м");
    s.Print("second line");
}

} // namespace stelovir::testing
