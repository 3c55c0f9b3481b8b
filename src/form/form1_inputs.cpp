// The three main inputs and the scale: each edit and each move of a bar is
// handed to the form, whose rules keep texts and bars in step.
#include "form/form1.h"

#include "form/input_scroll_bar.h"

#include <QLineEdit>

namespace stelovir {

void Form1::Text1_Change() {
    forward(TextEdited{Box::Text1, Text1->text().toStdString()});
}

void Form1::Text2_Change() {
    forward(TextEdited{Box::Text2, Text2->text().toStdString()});
}

void Form1::Text3_Change() {
    forward(TextEdited{Box::Text3, Text3->text().toStdString()});
}

void Form1::VScroll1_Change() {
    forward(BarMoved{Bar::VScroll1, VScroll1->value()});
}

void Form1::VScroll2_Change() {
    forward(BarMoved{Bar::VScroll2, VScroll2->value()});
}

void Form1::VScroll3_Change() {
    forward(BarMoved{Bar::VScroll3, VScroll3->value()});
}

void Form1::HScroll1_Change() {
    forward(BarMoved{Bar::HScroll1, HScroll1->value()});
}

} // namespace stelovir
