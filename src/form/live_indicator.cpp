#include "form/live_indicator.h"

#include "language/number_style.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace stelovir {

namespace {

constexpr int margin = 3;         // from the picture's edges, px
constexpr int source_width = 118; // the source's name is cut in the middle past this, px

QString dot_colour(FeedState state) {
    switch (state) {
    case FeedState::live:
        return QStringLiteral("#1a9e1a");
    case FeedState::checking:
    case FeedState::paused:
        return QStringLiteral("#d08000");
    case FeedState::silent:
        break;
    }
    return QStringLiteral("#d01010");
}

} // namespace

LiveIndicator::LiveIndicator(QWidget* parent)
    : QFrame(parent)
    , state_(new QLabel(this))
    , source_(new QLabel(this))
    , numbers_(new QLabel(this))
    , end_(new QPushButton(tr("Стоп"), this)) {
    setObjectName(QStringLiteral("LiveIndicator"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    state_->setObjectName(QStringLiteral("LiveState"));
    source_->setObjectName(QStringLiteral("LiveSource"));
    numbers_->setObjectName(QStringLiteral("LiveNumbers"));
    end_->setObjectName(QStringLiteral("LiveEnd"));
    state_->setTextFormat(Qt::RichText);
    QFont bold = font();
    bold.setBold(true);
    state_->setFont(bold);
    // As narrow as its word: the indicator leaves the caption beside it free.
    end_->setFixedWidth(end_->fontMetrics().horizontalAdvance(end_->text()) + 16);
    end_->setToolTip(tr("Завершить приём телеметрии (Esc): в полях остаются последние значения"));
    end_->setAccessibleName(tr("Завершить приём телеметрии"));
    end_->setAccessibleDescription(
        tr("Поля ввода снова принимают значения, в них остаются последние значения телеметрии. "
           "Клавиша Esc делает то же."));
    setAccessibleName(tr("Телеметрия"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 3);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(0);
    layout->addWidget(state_, 0, 0);
    layout->addWidget(end_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(source_, 1, 0, 1, 2);
    layout->addWidget(numbers_, 2, 0, 1, 2);
}

QString LiveIndicator::state_word(FeedState state) {
    switch (state) {
    case FeedState::live:
        return tr("ТЕЛЕМЕТРИЯ");
    case FeedState::checking:
        return tr("ПРОВЕРКА");
    case FeedState::paused:
        return tr("ПАУЗА");
    case FeedState::silent:
        break;
    }
    return tr("НЕТ ДАННЫХ");
}

QString LiveIndicator::age_text(live::Clock::duration age) {
    const double ms = std::chrono::duration<double, std::milli>(age).count();
    if (ms < 1000)
        return tr("%1 мс").arg(static_cast<long long>(ms));
    return tr("%1 с").arg(
        QString::fromStdString(readable_fixed(ms / 1000, 1, interface_number_style())));
}

void LiveIndicator::show_readout(const FeedReadout& readout) {
    const QString word = state_word(readout.state);
    state_->setText(QStringLiteral("<span style=\"color:%1\">\u25cf</span> %2")
                        .arg(dot_colour(readout.state), word.toHtmlEscaped()));
    source_->setText(
        source_->fontMetrics().elidedText(readout.source, Qt::ElideMiddle, source_width));
    source_->setToolTip(readout.source);
    const QString rate = tr("%1 Гц").arg(qRound(readout.rate_hz));
    const QString age = readout.age ? age_text(*readout.age) : QStringLiteral("—");
    numbers_->setText(tr("%1 · %2").arg(rate, age));
    setAccessibleDescription(
        tr("%1: источник %2, %3, возраст данных %4").arg(word, readout.source, rate, age));
    // At the picture's top right, whatever width the texts take.
    adjustSize();
    if (const QWidget* picture = parentWidget())
        move(picture->width() - width() - margin, margin);
}

} // namespace stelovir
