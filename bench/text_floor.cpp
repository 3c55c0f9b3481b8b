// The floor for any Qt program that draws text: start a GUI application on
// the offscreen platform, draw one line of text into a picture of the sight's
// size and save it as a bitmap at the path given. Nothing less can render a
// sight picture with its caption.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    char platform_option[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {argv[0], platform_option, platform, nullptr};
    int count = 3;
    const QGuiApplication application(count, arguments);
    QImage picture(333, 324, QImage::Format_RGB32);
    picture.fill(qRgb(236, 233, 216));
    {
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        painter.drawText(QPointF(0, 12), QStringLiteral(" Высота сброса:  400  м"));
    }
    return picture.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
