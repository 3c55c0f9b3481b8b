#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace stelovir::testing {

// Runs a test in a fresh current directory, where the window saves its
// picture, and goes back when it ends.
class InTemporaryDirectory {
public:
    InTemporaryDirectory()
        : previous_(QDir::currentPath()) {
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    ~InTemporaryDirectory() { QDir::setCurrent(previous_); }
    InTemporaryDirectory(const InTemporaryDirectory&) = delete;
    InTemporaryDirectory& operator=(const InTemporaryDirectory&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace stelovir::testing
