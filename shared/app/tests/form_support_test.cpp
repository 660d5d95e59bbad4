// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the window set-up: exact captions, every icon size, windows read as windows.
#include "form_support.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Checks SetFormCaptionAndIcon() on real windows: what it sets at once, what it adds after the
// first frame, and how a screen reader then sees the window. Icon files are written to a temporary
// directory and found again by prefix and size. The directory is a member so that it outlives the
// delayed second loading.
class FormSupportTest : public QObject {
    Q_OBJECT
private slots:
    void captionIsExactAndIconHasEverySize();
    void formsReadAsWindowsNamedByTheirCaption();

private:
    QTemporaryDir dir_;
};

void FormSupportTest::captionIsExactAndIconHasEverySize() {
    QImage png(256, 256, QImage::Format_ARGB32);
    png.fill(Qt::darkRed);
    // Sizes 22, 24, 64 and 128 are left out on purpose of the file set, so the loading also has to
    // skip sizes that do not exist.
    for (const int size : {16, 32, 48, 256}) {
        QVERIFY(png.scaled(size, size).save(dir_.filePath(QStringLiteral("win-%1.png").arg(size))));
    }
    QWidget form;
    pop::SetFormCaptionAndIcon(&form, QStringLiteral("Моделирование взаимодействия популяций"),
                               dir_.filePath(QStringLiteral("win")));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Моделирование взаимодействия популяций"));
    QCOMPARE(form.windowHandle()->title(),
             QStringLiteral("Моделирование взаимодействия популяций"));
    // The title bar's sizes from the first frame, the large ones once it is drawn.
    const QList<QSize> first = form.windowIcon().availableSizes();
    for (const int size : {16, 32, 48}) {
        QVERIFY2(first.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // The first pass stops at the first size above kFirstFrameIconSize, so 48 is in and 256 is not
    // yet.
    QVERIFY(!first.contains(QSize(256, 256)));
    QTRY_VERIFY(form.windowIcon().availableSizes().contains(QSize(256, 256)));
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    // The second pass replaces the whole icon, so the small sizes must be in it again.
    for (const int size : {16, 32, 48}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
}

void FormSupportTest::formsReadAsWindowsNamedByTheirCaption() {
    QWidget form;
    pop::SetFormCaptionAndIcon(&form, QStringLiteral("Моделирование роста популяций"),
                               QStringLiteral(":/none/window"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Моделирование роста популяций"));

    // Other top-level widgets keep Qt's own reading.
    QWidget plain;
    QVERIFY(QAccessible::queryAccessibleInterface(&plain)->role() != QAccessible::Window);
}

// A plain QApplication is enough here: the functions under test are used without a TApplication.
QTEST_MAIN(FormSupportTest)
#include "form_support_test.moc"
