/*
 * Makes a presenter that blocks in exec() until its message box is closed. The parent is held by a
 * QPointer, so if it is destroyed first, the box opens without one.
 */
#include "form/message_presenter.h"

#include <QMessageBox>
#include <QPointer>

namespace stelovir {

MessagePresenter modal_message_box(QWidget* parent) {
    return [guarded = QPointer<QWidget>(parent)](const QString& text, const QString& title,
                                                 MessageIcon icon) {
        QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical
                                                   : QMessageBox::Information,
                        title, text, QMessageBox::Ok, guarded.data());
        box.exec();
    };
}

} // namespace stelovir
