// The input errors, the target speed, the two check boxes and the two lists.
#include "form/form1.h"

#include <QCheckBox>
#include <QLineEdit>

namespace stelovir {

void Form1::Text4_Change() {
    forward(TextEdited{Box::Text4, Text4->text().toStdString()});
}

void Form1::Text5_Change() {
    forward(TextEdited{Box::Text5, Text5->text().toStdString()});
}

void Form1::Text6_Change() {
    forward(TextEdited{Box::Text6, Text6->text().toStdString()});
}

void Form1::Text7_Change() {
    forward(TextEdited{Box::Text7, Text7->text().toStdString()});
}

void Form1::Check1_Click() {
    forward(BoxTicked{Check::Check1, Check1->isChecked()});
}

void Form1::Check2_Click() {
    forward(BoxTicked{Check::Check2, Check2->isChecked()});
}

void Form1::Combo1_Click() {
    forward(EntryPicked{List::Combo1, entry_name(List::Combo1)});
}

void Form1::Combo2_Click() {
    forward(EntryPicked{List::Combo2, entry_name(List::Combo2)});
}

} // namespace stelovir
