// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of loading a byte stream into a QTextDocument: RTF, the plain-text fallback, the failure,
// and the documents the programs ship.
#include "exceptions.h"
#include "load_stream.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using pop::LoadStream;
using pop::StreamFormat;

Q_DECLARE_METATYPE(pop::StreamFormat)

class LoadStreamTest : public QObject {
    Q_OBJECT
private slots:
    void readsAsRtfElsePlainText_data();
    void readsAsRtfElsePlainText();
    void rtfFormattingReachesTheDocument();
    void replacesThePreviousContent();
    void scaledFromTheHundredPercentSizes();
    void binaryFailsAndKeepsTheContent();
    void shippedDocumentsLoadAsRtf_data();
    void shippedDocumentsLoadAsRtf();
};

void LoadStreamTest::readsAsRtfElsePlainText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<StreamFormat>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("RTF document") << QByteArray(R"({\rtf1\ansi Hello\par world})")
                                  << StreamFormat::Rtf << QStringLiteral("Hello\nworld");
    QTest::newRow("Cyrillic RTF through \\'hh in code page 1251")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})") << StreamFormat::Rtf
        << QStringLiteral("Привет");
    QTest::newRow("Cyrillic RTF through \\u")
        << QByteArray(R"({\rtf1\u1055?\u1086?\u1087?\u1091?\u1083?\u1103?\u1094?\u1080?\u1103?})")
        << StreamFormat::Rtf << QStringLiteral("Популяция");
    QTest::newRow("plain UTF-8 text with CR LF lines")
        << QByteArray("Рост\r\nпопуляций\r\n") << StreamFormat::PlainText
        << QStringLiteral("Рост\nпопуляций");
    QTest::newRow("RTF without its final brace is shown as its markup")
        << QByteArray(R"({\rtf1 \b x)") << StreamFormat::PlainText
        << QStringLiteral(R"({\rtf1 \b x)");
    QTest::newRow("text after the final brace is shown as it is")
        << QByteArray(R"({\rtf1 x} y)") << StreamFormat::PlainText
        << QStringLiteral(R"({\rtf1 x} y)");
    QTest::newRow("empty source gives an empty view")
        << QByteArray() << StreamFormat::PlainText << QString();
}

void LoadStreamTest::readsAsRtfElsePlainText() {
    QFETCH(QByteArray, bytes);
    QFETCH(StreamFormat, format);
    QFETCH(QString, text);
    QTextDocument document;
    QCOMPARE(LoadStream(document, bytes), format);
    QCOMPARE(document.toPlainText(), text);
}

void LoadStreamTest::rtfFormattingReachesTheDocument() {
    QTextDocument document;
    const QByteArray rtf =
        R"({\rtf1\pard\qc\outlinelevel1\b Title\b0\par)"
        R"(\pard\qj\li720\ri360\fi-360\sb120\sa240 N\sub 0\nosupersub  is \i italic\i0 )"
        R"(and \ul underlined\ulnone ,\line {\fs28 large} {\fs1 tiny}\par})";
    QCOMPARE(LoadStream(document, rtf), StreamFormat::Rtf);
    QCOMPARE(document.blockCount(), 2);

    const QTextBlock title = document.firstBlock();
    QCOMPARE(title.text(), QStringLiteral("Title"));
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(title.blockFormat().headingLevel(), 2);
    QTextCursor cursor(title);
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

    const QTextBlock body = title.next();
    QCOMPARE(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    QCOMPARE(body.blockFormat().headingLevel(), 0);  // \pard ended the heading
    QCOMPARE(body.blockFormat().leftMargin(), 48.0); // 720 twips at 96 dpi
    QCOMPARE(body.blockFormat().rightMargin(), 24.0);
    QCOMPARE(body.blockFormat().textIndent(), -24.0); // -360 twips
    QCOMPARE(body.blockFormat().topMargin(), 8.0);
    QCOMPARE(body.blockFormat().bottomMargin(), 16.0);
    const QString text = body.text();
    QVERIFY(text.contains(QChar::LineSeparator));

    auto formatAt = [&](const QString& piece) {
        QTextCursor at(body);
        at.setPosition(body.position() + int(text.indexOf(piece)) + 1);
        return at.charFormat();
    };
    QCOMPARE(formatAt(QStringLiteral("0")).verticalAlignment(), QTextCharFormat::AlignSubScript);
    QVERIFY(formatAt(QStringLiteral("italic")).fontItalic());
    QVERIFY(!formatAt(QStringLiteral("and")).fontItalic());
    QVERIFY(formatAt(QStringLiteral("underlined")).fontUnderline());
    QCOMPARE(formatAt(QStringLiteral("large")).fontPointSize(), 14.0);
    QCOMPARE(formatAt(QStringLiteral("tiny")).fontPointSize(), 0.5); // the smallest, half a point
    // Text without \fs keeps the view's own font size.
    QVERIFY(!formatAt(QStringLiteral("and")).hasProperty(QTextFormat::FontPointSize));
}

// A window shown larger scales the filled document: sizes, indents and spacing from their 100 %
// values at every step (no drift over steps up and down), the text and caret untouched, and runs
// without a size of their own left to the view's font.
void LoadStreamTest::scaledFromTheHundredPercentSizes() {
    QTextDocument document;
    const QByteArray rtf = R"({\rtf1\pard\li720\fi-360\sb150\sa300 plain {\fs28 large} )"
                           R"(e{\super\fs20 rt}\par\pard body\par})";
    LoadStream(document, rtf);
    const QString text = document.toPlainText();
    auto formatAt = [&](const QString& piece) {
        QTextCursor at(&document);
        at.setPosition(int(text.indexOf(piece)) + 1);
        return at.charFormat();
    };
    QTextCursor caret(&document);
    caret.setPosition(int(text.indexOf(QStringLiteral("large"))) + 2);

    for (const double factor : {1.25, 2.0, 1.75, 1.5, 1.0}) {
        pop::ScaleTextDocument(document, factor);
        QCOMPARE(document.toPlainText(), text);
        QCOMPARE(formatAt(QStringLiteral("large")).fontPointSize(), 14.0 * factor);
        QCOMPARE(formatAt(QStringLiteral("rt")).fontPointSize(), 10.0 * factor);
        QCOMPARE(formatAt(QStringLiteral("rt")).verticalAlignment(),
                 QTextCharFormat::AlignSuperScript);
        QVERIFY(!formatAt(QStringLiteral("plain")).hasProperty(QTextFormat::FontPointSize));
        const QTextBlockFormat first = document.firstBlock().blockFormat();
        QCOMPARE(first.leftMargin(), 48.0 * factor);
        QCOMPARE(first.textIndent(), -24.0 * factor);
        QCOMPARE(first.topMargin(), 10.0 * factor);
        QCOMPARE(first.bottomMargin(), 20.0 * factor);
        QCOMPARE(document.lastBlock().blockFormat().leftMargin(), 0.0);
        QCOMPARE(caret.position(), int(text.indexOf(QStringLiteral("large"))) + 2);
    }
}

void LoadStreamTest::replacesThePreviousContent() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\nlines"));
    LoadStream(document, QByteArray(R"({\rtf1 new})"));
    QCOMPARE(document.toPlainText(), QStringLiteral("new"));
    LoadStream(document, QByteArray());
    QVERIFY(document.isEmpty());
}

void LoadStreamTest::binaryFailsAndKeepsTheContent() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    const QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    try {
        LoadStream(document, binary);
        QFAIL("binary data was loaded");
    } catch (const pop::Exception& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Failed to Load Stream"));
    }
    QCOMPARE(document.toPlainText(), QStringLiteral("kept"));
}

void LoadStreamTest::shippedDocumentsLoadAsRtf_data() {
    QTest::addColumn<QString>("resource");
    QTest::newRow("popinteract Инструкции") << QStringLiteral(":/popinteract/instructions.rtf");
    QTest::newRow("popinteract Теоретические сведения")
        << QStringLiteral(":/popinteract/theory.rtf");
    QTest::newRow("popgrowth Инструкции") << QStringLiteral(":/popgrowth/instructions.rtf");
    QTest::newRow("popgrowth Теоретические сведения") << QStringLiteral(":/popgrowth/theory.rtf");
}

void LoadStreamTest::shippedDocumentsLoadAsRtf() {
    QFETCH(QString, resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        QSKIP("the document is not among the resources of this build");
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        QSKIP("the document has not been written yet");
    }
    QTextDocument document;
    QCOMPARE(LoadStream(document, bytes), StreamFormat::Rtf);
    const QString text = document.toPlainText();
    QVERIFY2(text.size() > 200, qPrintable(text.left(200)));
    // The documents are Russian: their text must come out as Cyrillic, not as code-page debris.
    const auto cyrillic = std::count_if(
        text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    QVERIFY2(cyrillic > text.size() / 4, qPrintable(text.left(200)));
    QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(text.left(200)));
}

QTEST_MAIN(LoadStreamTest)
#include "load_stream_test.moc"
