// The English translation is complete and current: a text added or changed
// in the sources without its translation fails here, with what to do.
#include "support/cyrillic.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

using stelovir::testing::has_cyrillic;

namespace {

// One message element of the .ts file. The context does not stand inside the element;
// read_messages copies it in from the name element read before it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

const QString refresh_hint = QStringLiteral(
    "refresh it with `cmake --build build --target update_translations`, then translate "
    "every message it marks unfinished (Qt Linguist, or by hand)");

// Reads the messages in file order. An unreadable or malformed file ends the whole test program
// through qFatal, so a caller never takes a partly read list for a complete one.
std::vector<Message> read_messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A name element comes before the messages of its context, so the last name read holds for
        // each message until the next one.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{.context = context, .source = {}, .translation = {}, .type = {}};
            // readNextStartElement returns false at the end of the message element. That works as
            // long as each child is read through to its own end, which is why children of no
            // interest are skipped and not just passed over.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attributes have to be taken first: readElementText moves the reader on
                    // to the end of the element, where they are gone.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    // atEnd is also true after a parse error, so the loop above ends the same way for a broken
    // file as for a complete one. This check tells them apart.
    if (xml.hasError())
        qFatal("%s is not well formed: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The distinct placeholder numbers of a text. "%2 of %L1, %2" gives {1, 2}: order, repetition and
// the L do not count, so a translation may rearrange its arguments freely.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

QString where(const Message& message) {
    // Both values go into one arg call, so a %1 inside the source text is shown as it is and not
    // filled in.
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source.left(60));
}

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them, escapes read; comments and character literals skipped.
QStringList string_literals(const QString& code) {
    QStringList literals;
    QString current;
    bool joining = false; // a literal ended and only blanks followed since
    qsizetype i = 0;
    // Adds the pending literal, if there is one. An empty literal counts too, because joining
    // decides and not the length of current.
    const auto finish = [&] {
        if (joining)
            literals << current;
        current.clear();
        joining = false;
    };
    while (i < code.size()) {
        const QChar c = code[i];
        // Comments do not call finish, so literals with a comment between them still join. The
        // position stays on the newline, which the last branch passes as a blank.
        if (c == QLatin1Char('/') && code.mid(i, 2) == QLatin1String("//")) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('/') && code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? code.size() : end + 2;
        } else if (c == QLatin1Char('\'')) {
            // A character literal separates strings like any other token. It is skipped whole so
            // that the quote in '"' does not open a string; the backslash test keeps '\'' from
            // ending early.
            finish();
            for (++i; i < code.size() && code[i] != QLatin1Char('\''); ++i)
                if (code[i] == QLatin1Char('\\'))
                    ++i;
            ++i;
        } else if (c == QLatin1Char('"')) {
            for (++i; i < code.size() && code[i] != QLatin1Char('"'); ++i) {
                if (code[i] != QLatin1Char('\\')) {
                    current += code[i];
                    continue;
                }
                const QChar escaped = code[++i];
                if (escaped == QLatin1Char('n')) {
                    current += QLatin1Char('\n');
                } else if (escaped == QLatin1Char('t')) {
                    current += QLatin1Char('\t');
                } else if (escaped == QLatin1Char('u')) {
                    current += QChar(code.mid(i + 1, 4).toUShort(nullptr, 16));
                    i += 4;
                } else {
                    current += escaped;
                }
            }
            ++i;
            // The literal stays open for a following one: "ab" "cd" gives abcd, while the comma in
            // "ab", "cd" calls finish and gives two.
            joining = true;
        } else {
            if (!c.isSpace())
                finish();
            ++i;
        }
    }
    // A literal at the very end of the code has no later token to finish it.
    finish();
    return literals;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void every_message_is_translated();
    void translations_keep_their_placeholders();
    void file_is_what_lupdate_makes_of_the_sources();
    void every_russian_text_is_marked();
};

void TranslationsTest::every_message_is_translated() {
    const std::vector<Message> messages = read_messages(QStringLiteral(STELOVIR_TS_FILE));
    // The loop below would pass on an empty list, so a lower bound shows that messages were really
    // read.
    QVERIFY(messages.size() > 100);
    for (const Message& message : messages) {
        // Vanished and obsolete entries fail here as well as unfinished ones, since a finished
        // message carries no type.
        QVERIFY2(message.type.isEmpty() && !message.translation.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 has no finished translation; %2")
                                .arg(where(message), refresh_hint)));
        QVERIFY2(!has_cyrillic(message.translation),
                 qPrintable(where(message) + QStringLiteral(" is translated into Russian")));
    }
}

// A placeholder lost or added breaks the text's arguments; a line ending
// lost runs the next output into it.
void TranslationsTest::translations_keep_their_placeholders() {
    for (const Message& message : read_messages(QStringLiteral(STELOVIR_TS_FILE))) {
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(where(message) + QStringLiteral(": the translation's %N differ")));
        QVERIFY2(message.translation.endsWith(QLatin1Char('\n')) ==
                     message.source.endsWith(QLatin1Char('\n')),
                 qPrintable(where(message) + QStringLiteral(": the line ending differs")));
    }
}

// Runs lupdate on a scratch copy and compares the result with the committed file byte for byte.
// The committed file itself is never written.
void TranslationsTest::file_is_what_lupdate_makes_of_the_sources() {
    QFile committed(QStringLiteral(STELOVIR_TS_FILE));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QByteArray before = committed.readAll();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("stelovir_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(STELOVIR_TS_FILE), copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The options are split at single spaces, so no option may contain one. The @ makes lupdate
    // read its inputs from the list file.
    lupdate.start(
        QStringLiteral(STELOVIR_LUPDATE),
        QString::fromLatin1(STELOVIR_LUPDATE_OPTIONS).split(QLatin1Char(' ')) +
            QStringList{QStringLiteral("@" STELOVIR_SOURCE_LIST), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    const QString log = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(log));
    QFile updated(copy);
    QVERIFY(updated.open(QIODevice::ReadOnly));
    QVERIFY2(updated.readAll() == before,
             qPrintable(QStringLiteral("translations/stelovir_en.ts is not what the sources "
                                       "make of it now (lupdate: %1); %2")
                            .arg(log.simplified(), refresh_hint)));
}

// A Russian text in the code that is no source text of the translation is a
// text left out of it: it would stay Russian under --lang en.
void TranslationsTest::every_russian_text_is_marked() {
    QSet<QString> sources;
    for (const Message& message : read_messages(QStringLiteral(STELOVIR_TS_FILE)))
        sources.insert(message.source);
    QFile list(QStringLiteral(STELOVIR_SOURCE_LIST));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    int files = 0;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        // The list also holds include options for lupdate, and its last newline yields an empty
        // piece; neither names a source.
        if (line.isEmpty() || line.startsWith(QLatin1String("-I")))
            continue;
        QFile source(line);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(line));
        ++files;
        // A literal is looked up whole, after joining, so a text broken over several lines must
        // match one complete source text. The context is not compared.
        for (const QString& literal : string_literals(QString::fromUtf8(source.readAll())))
            QVERIFY2(!has_cyrillic(literal) || sources.contains(literal),
                     qPrintable(QStringLiteral("%1: \"%2\" is not in the translation; mark it "
                                               "for translation where it stands, and %3")
                                    .arg(QDir(line).dirName(), literal.left(60), refresh_hint)));
    }
    // Guards against a list that is empty or nearly so, with which the loop would pass without
    // checking much.
    QVERIFY(files > 50);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "test_translations.moc"
