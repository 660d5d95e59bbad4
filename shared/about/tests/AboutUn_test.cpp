// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help window: its definition, the modal showing and what it keeps between
// showings, Esc, the about page, the links and the text views.
#include "AboutUn.h"
#include "growth_about.h"
#include "heading_outline.h"
#include "interaction_about.h"
#include "link_caption.h"
#include "load_stream.h"
#include "page_control.h"
#include "testing/window_helpers.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using pop::AboutConfig;
using pop::TFormAbout;

// Lets the modifiers travel through a test data column, which stores its values by meta type;
// escClosesOtherKeysDoNot() fetches them again.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Finds a named child and fails loudly when it is missing.
template <typename T> T* Child(const QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        // QVERIFY leaves a function with a plain return, which one that returns a value cannot
        // use. qFatal ends the whole program instead, so callers use the result without a null
        // check.
        qFatal("no child %s", name);
    }
    return child;
}

QTabWidget* Pages(const TFormAbout& form) {
    // The window's parts are reached by object name throughout these tests, so renaming one in the
    // window ends the run in Child().
    return Child<QTabWidget>(form, "PageControl1");
}

// Shows the window with ShowModal and runs `action` inside its modal loop once the window is
// active. Whatever the action did, the window is closed afterwards so that the test never hangs;
// `closedByAction` tells whether the action itself closed it.
struct ModalRun {
    // No QDialog result: Rejected is 0 and Accepted is 1, so a value of -1 means that ShowModal()
    // has not returned yet.
    int result = -1;
    bool closedByAction = false;
};

ModalRun ShowModalAndAct(TFormAbout& form, const std::function<void()>& action) {
    ModalRun run;
    // A zero timer fires once an event loop runs, and here that is the loop inside ShowModal().
    // The captures by reference hold because this function cannot return before that loop has
    // ended.
    QTimer::singleShot(0, &form, [&] {
        // Inside the modal loop no QVERIFY can return from the test: record the failure.
        if (!QTest::qWaitForWindowActive(&form))
            QTest::qFail("the help window became active", __FILE__, __LINE__);
        action();
        // Read before the closing below, which would otherwise make each action look as if it had
        // closed the window.
        run.closedByAction = !form.isVisible();
        if (form.isVisible()) {
            form.close();
        }
    });
    // Blocks until the window is closed, by the action or by the lambda above, so `run` is
    // complete on the next line.
    run.result = form.ShowModal();
    return run;
}

// The opener the tests inject: records every address it is handed.
struct OpenerSpy {
    QList<QUrl> urls;
    TFormAbout::UrlOpener opener() {
        // The function keeps a pointer to this spy, so the spy has to stay where it is for as long
        // as the window may open an address.
        return [this](const QUrl& url) {
            urls.append(url);
            return false; // a failure, which the window must ignore
        };
    }
};

// The headings a shipped document's source marks with #, ## and ###, as "LEVEL TEXT", in order.
QStringList SourceHeadings(const QString& name) {
    QFile source(QStringLiteral(POP_DOCS_DIR "/src/%1.txt").arg(name));
    // A missing source ends the program: an empty list returned here would look like a document
    // without headings.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("no source %s", qPrintable(name));
    }
    QStringList marked;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
        // The index of the first space is also the number of characters in front of it. For "##
        // Рост" it is 2, and the first two characters must both be hashes; "#a b" gives 2 as well
        // but fails that comparison, and a line without a space gives -1.
        const qsizetype hashes = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('#')) && hashes > 0 && hashes <= 3 &&
            line.left(hashes) == QString(hashes, QLatin1Char('#'))) {
            // "## Рост" becomes "2 Рост", the form in which the tests write down the headings they
            // find in a view.
            marked << QStringLiteral("%1 %2").arg(hashes).arg(line.mid(hashes + 1).trimmed());
        }
    }
    return marked;
}

// The heading children of a text view's screen-reader object, in order.
QList<QAccessibleInterface*> HeadingChildren(QWidget* view) {
    QList<QAccessibleInterface*> headings;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        // The view's interface lists its child widgets in general, so the role picks the heading
        // marks out of them.
        if (child != nullptr && child->role() == QAccessible::Heading) {
            headings << child;
        }
    }
    return headings;
}

// What a screen reader says of each heading: its description (the level), then its name.
QStringList Spoken(const QList<QAccessibleInterface*>& headings) {
    QStringList spoken;
    for (const QAccessibleInterface* heading : headings) {
        // A second level heading "Рост" reads "уровень 2 Рост". Level and name in one string let a
        // single list comparison check text, level and order together.
        spoken << heading->text(QAccessible::Description) + QLatin1Char(' ') +
                      heading->text(QAccessible::Name);
    }
    return spoken;
}

// The caret of a text view in screen coordinates.
QRect CaretOnScreen(const QTextEdit& view) {
    QRect caret = view.cursorRect();
    // cursorRect() is in viewport coordinates, so the viewport does the mapping; the view itself
    // would leave out its frame.
    caret.moveTopLeft(view.viewport()->mapToGlobal(caret.topLeft()));
    return caret;
}

// The program's window scale as the help window sees it: steps of 25 % from 100 % to 200 %,
// answering the window's requests as the main window's scale does.
struct ProgramScale {
    explicit ProgramScale(TFormAbout& form) {
        auto step = [&form](double by) {
            form.setScaleFactor(by == 0 ? 1.0 : std::clamp(form.scaleFactor() + by, 1.0, 2.0));
        };
        QObject::connect(&form, &TFormAbout::zoomInRequested, [step] { step(0.25); });
        QObject::connect(&form, &TFormAbout::zoomOutRequested, [step] { step(-0.25); });
        QObject::connect(&form, &TFormAbout::normalSizeRequested, [step] { step(0); });
    }
};

// Everything of the window's look that the scale changes, to compare 100 % before and after.
QStringList LookOf(const TFormAbout& form) {
    QStringList look{QStringLiteral("window %1x%2 min %3x%4 font %5")
                         .arg(form.width())
                         .arg(form.height())
                         .arg(form.minimumWidth())
                         .arg(form.minimumHeight())
                         .arg(form.font().pixelSize())};
    const QTabBar* tabs = Pages(form)->tabBar();
    look << QStringLiteral("tabs %1 %2 %3")
                .arg(tabs->font().pixelSize())
                .arg(tabs->styleSheet())
                .arg(tabs->tabRect(1).height());
    for (const QLabel* label : Child<QWidget>(form, "TabSheet3")->findChildren<QLabel*>()) {
        look << QStringLiteral("%1 at %2,%3 %4x%5 font %6")
                    .arg(label->objectName())
                    .arg(label->x())
                    .arg(label->y())
                    .arg(label->width())
                    .arg(label->height())
                    .arg(label->font().pixelSize());
    }
    for (const char* name : {"RichEdit1", "RichEdit2"}) {
        const QTextDocument* document = Child<QTextEdit>(form, name)->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            look << QStringLiteral("%1 block %2 indent %3")
                        .arg(name)
                        .arg(block.blockNumber())
                        .arg(block.blockFormat().leftMargin());
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                look << QString::number(it.fragment().charFormat().fontPointSize());
            }
        }
    }
    return look;
}

void ClickOnce(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace

class AboutUnTest : public QObject {
    Q_OBJECT
private slots:
    void windowDefinition();
    void aboutPageLayout_data();
    void aboutPageLayout();
    void firstShowingOnAboutPageThenLastSelected();
    void escClosesOtherKeysDoNot_data();
    void escClosesOtherKeysDoNot();
    void closeButtonEndsTheShowing();
    void closingGivesTheOpenerBackItsFocus();
    void helpWindowComesBackToTheFront_data();
    void helpWindowComesBackToTheFront();
    void positionKeptAcrossShowings();
    void sizeKeptAcrossShowingsAndDocumentsReflow();
    void shippedDocumentsKeepFormulasWholeAndMarkHeadings_data();
    void shippedDocumentsKeepFormulasWholeAndMarkHeadings();
    void headingsAreChildrenOfTheirView_data();
    void headingsAreChildrenOfTheirView();
    void headingChildMovesTheCaretAndTheView();
    void headingChildrenFollowTheirDocument();
    void outlineOfAFilledView();
    void firstFocusPerProgram_data();
    void firstFocusPerProgram();
    void focusedControlKeptAcrossShowings();
    void scrollPositionKeptAcrossShowings();
    void nonLinkCaptionsDoNothing_data();
    void nonLinkCaptionsDoNothing();
    void linkCaptionPassesOnWhatItDoesNotUse();
    void linkOpensItsHost_data();
    void linkOpensItsHost();
    void captionThatIsNotAHostOpensNothing_data();
    void captionThatIsNotAHostOpensNothing();
    void linksForScreenReaders();
    void textViewsReadOnly();
    void documentSources();
    void creationFailureIsReportedAndStopsTheFilling();
    void documentsOnDemandLoadOnceWhenAskedOrShown_data();
    void documentsOnDemandLoadOnceWhenAskedOrShown();
    void documentsLoadedLaterTakeTheWindowsScale();
    void pageControlNamesForScreenReaders();
    void selectedTabIsDrawnPressedIn();
    void documentSourcesAreHiddenMemos_data();
    void documentSourcesAreHiddenMemos();
    void focusedAboutPageIsVisibleAndTabReachesLinks();
    void scaleKeysAskTheProgramsScale_data();
    void scaleKeysAskTheProgramsScale();
    void growsWithTheScaleWithinTheScreen();
    void grownWindowStaysOnTheScreenAndKeepsTheReadersPlace();
    void formulasAreSetWithSuperscriptsAndSubscripts();
};

// Checks the window as it is built, before any showing; the platform's title comes last, because
// the native window exists only once the form has been shown.
void AboutUnTest::windowDefinition() {
    TFormAbout form(pop::InteractionAboutConfig());
    QCOMPARE(form.windowTitle(), QStringLiteral("Справка"));
    QCOMPARE(form.size(), QSize(431, 375));
    QCOMPARE(form.minimumSize(), QSize(431, 375));
    QVERIFY(form.maximumWidth() > 431 && form.maximumHeight() > 375); // resizable
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // With this hint Qt adds no default title bar buttons, so those not asked for stay away, as
    // the next three checks require.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The window has the colour of a button face. The link captions paint the same colour behind
    // themselves, so their opaque background does not stand out.
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 13);

    QTabWidget* pages = Pages(form);
    // The page control fills the window from corner to corner at the design size.
    QCOMPARE(pages->geometry(), QRect(0, 0, 431, 375));
    QVERIFY(pages->documentMode());
    QCOMPARE(pages->count(), 3);
    const QStringList captions{QStringLiteral("Инструкции"),
                               QStringLiteral("Теоретические сведения"),
                               QStringLiteral("О программе")};
    const QStringList names{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                            QStringLiteral("TabSheet3")};
    // Index, caption and object name belong together: the other tests select a page by index and
    // recognise it by name, with the about page at index 2.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pages->tabText(i), captions[i]);
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
    }
    // Each view sits directly on its own page, so selecting index 0 shows the instructions and
    // index 1 the theory.
    QCOMPARE(Child<QTextEdit>(form, "RichEdit1")->parentWidget(), pages->widget(0));
    QCOMPARE(Child<QTextEdit>(form, "RichEdit2")->parentWidget(), pages->widget(1));

    // The platform window carries the same caption, with nothing appended.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->title(), QStringLiteral("Справка"));
    form.close();
}

void AboutUnTest::aboutPageLayout_data() {
    QTest::addColumn<bool>("interaction");
    QTest::newRow("popinteract") << true;
    QTest::newRow("popgrowth") << false;
}

void AboutUnTest::aboutPageLayout() {
    QFETCH(bool, interaction);
    // Both programs use the same form class; what differs between their about pages comes from the
    // configuration alone.
    const AboutConfig config =
        interaction ? pop::InteractionAboutConfig() : pop::GrowthAboutConfig();
    TFormAbout form(config);
    const QWidget* page = Child<QWidget>(form, "TabSheet3");

    // One line of the program's name as drawn. The lines come in pairs, the grey copy first and
    // the black one second, with the grey copy two pixels further right and down: (36, 12) against
    // (34, 10). The stacking check below relies on this order.
    struct Name {
        const char* label;
        QPoint topLeft;
        QString text;
        bool grey;
    };
    QList<Name> names;
    if (interaction) {
        names = {{"Label8", {36, 12}, QStringLiteral("Моделирование"), true},
                 {"Label9", {34, 10}, QStringLiteral("Моделирование"), false},
                 {"Label10", {24, 72}, QStringLiteral("взаимодействия"), true},
                 {"Label11", {22, 70}, QStringLiteral("взаимодействия"), false},
                 {"Label12", {96, 128}, QStringLiteral("популяций"), true},
                 {"Label13", {94, 126}, QStringLiteral("популяций"), false}};
    } else {
        names = {{"Label8", {40, 16}, QStringLiteral("Моделирование"), true},
                 {"Label9", {38, 14}, QStringLiteral("Моделирование"), false},
                 {"Label10", {24, 68}, QStringLiteral("роста популяций"), true},
                 {"Label11", {22, 66}, QStringLiteral("роста популяций"), false}};
        // The growth program's name has two lines, so the labels of a third must not exist at all,
        // not even empty ones.
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("Label12")) == nullptr);
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("Label13")) == nullptr);
    }
    // A widget's children are listed in stacking order, the later ones drawn above the earlier, so
    // an index in this list tells which label covers which.
    const QList<QWidget*> stacking = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const Name& name : names) {
        const QLabel* label = Child<QLabel>(form, name.label);
        // pos() is relative to the parent, so the coordinates mean something only once the parent
        // is known to be the page.
        QCOMPARE(label->parentWidget(), page);
        QCOMPARE(label->pos(), name.topLeft);
        QCOMPARE(label->text(), name.text);
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pixelSize(), 48);
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        QVERIFY(!label->autoFillBackground()); // transparent: the shadow shows through
        const QColor colour = label->palette().color(QPalette::WindowText);
        QCOMPARE(colour, name.grey ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
    }
    // Each black copy lies above its grey copy.
    for (qsizetype i = 0; i + 1 < names.size(); i += 2) {
        // Steps through the pairs: i = 0 compares Label8 with Label9, i = 2 compares Label10 with
        // Label11.
        const auto* grey = Child<QWidget>(form, names[i].label);
        const auto* black = Child<QWidget>(form, names[i + 1].label);
        QVERIFY(stacking.indexOf(black) > stacking.indexOf(grey));
    }

    // The lines under the name, from top to bottom. Their left edges depend on the width of the
    // text, so the table gives the top alone and the loop checks that the middle is right.
    struct Caption {
        const char* label;
        int top;
    };
    const QList<Caption> captions{{"VersionLabel", 204}, {"Label5", 220}, {"Label6", 236},
                                  {"LicenceLabel", 252}, {"Label1", 272}, {"Label4", 288},
                                  {"Label2", 307},       {"Label3", 323}};
    for (const Caption& caption : captions) {
        const QLabel* label = Child<QLabel>(form, caption.label);
        QCOMPARE(label->parentWidget(), page);
        QCOMPARE(label->y(), caption.top);
        // Integer division can put the middle half a pixel off, which the tolerance of one pixel
        // takes in: a label 101 pixels wide at x = 161 gives 161 + 50 = 211.
        const int middle = label->x() + label->width() / 2;
        QVERIFY2(qAbs(middle - 211) <= 1, caption.label);
        QVERIFY(!label->text().isEmpty());
    }
    QVERIFY(Child<QLabel>(form, "Label6")->text().startsWith(QStringLiteral("Автор:")));
    // The version as configured, and the licence notice; neither may touch another caption or
    // leave the page at its design width.
    const QString version =
        QStringLiteral("%1.%2").arg(POP_PROJECT_VERSION_MAJOR).arg(POP_PROJECT_VERSION_MINOR);
    // The number is put together from the build's own version macros, so a new version needs no
    // change here: major 3 and minor 1 would be expected as "Версия 3.1".
    QCOMPARE(Child<QLabel>(form, "VersionLabel")->text(), QStringLiteral("Версия ") + version);
    QCOMPARE(Child<QLabel>(form, "LicenceLabel")->text(),
             QStringLiteral("Свободная программа: GPL 3 или новее. Без каких-либо гарантий."));
    for (const char* added : {"VersionLabel", "LicenceLabel"}) {
        const QLabel* label = Child<QLabel>(form, added);
        // right() is the last column the label covers, x + width - 1, so on a page 431 pixels wide
        // column 430 is still inside.
        QVERIFY2(label->x() >= 0 && label->geometry().right() < 431, added);
        for (const QLabel* other : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // A label overlaps itself, so it is left out. The others include the big name labels
            // as well as the small captions.
            if (other != label) {
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(other->objectName()));
            }
        }
    }
    for (const char* invitation : {"Label1", "Label2"}) {
        // An invitation ends in a colon because its link stands right below it: Label1 at 272 is
        // followed by Label4 at 288, and Label2 at 307 by Label3 at 323.
        const QString text = Child<QLabel>(form, invitation)->text();
        QVERIFY(text.startsWith(QStringLiteral("Посетите сайт ")));
        QVERIFY(text.endsWith(QLatin1Char(':')));
    }
    for (const char* link : {"Label3", "Label4"}) {
        const QLabel* label = Child<QLabel>(form, link);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        QVERIFY(!label->font().underline());
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), form.palette().color(QPalette::Button));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // The address that gets opened is built from the caption, so the caption itself has to be
        // a bare host name for the link to work.
        QVERIFY(pop::IsPlainHostName(label->text()));
    }
}

// Three showings of one form. The first must start on the about page, and each later one on the
// page left selected before, whether the mouse or the keyboard selected it.
void AboutUnTest::firstShowingOnAboutPageThenLastSelected() {
    TFormAbout form(pop::GrowthAboutConfig());
    QTabWidget* pages = Pages(form);
    QTabBar* tabs = pages->tabBar();

    QString pageAtFirstShowing;
    const ModalRun first = ShowModalAndAct(form, [&] {
        // Noted before the click, which changes the page.
        pageAtFirstShowing = pages->currentWidget()->objectName();
        // tabRect() is in the tab bar's own coordinates, so the click is sent to the bar and not
        // to the page control. Tab 1 is the theory page.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QTest::keyClick(tabs, Qt::Key_Escape);
    });
    QCOMPARE(pageAtFirstShowing, QStringLiteral("TabSheet3"));
    QVERIFY(first.closedByAction);
    // Closing by Esc counts as a rejected dialog.
    QCOMPARE(first.result, int(QDialog::Rejected));
    QVERIFY(!form.isVisible());

    QString pageAtSecondShowing;
    ShowModalAndAct(form, [&] {
        pageAtSecondShowing = pages->currentWidget()->objectName();
        QTest::keyClick(tabs, Qt::Key_Left); // to "Инструкции" by keyboard
        QTest::keyClick(tabs, Qt::Key_Escape);
    });
    QCOMPARE(pageAtSecondShowing, QStringLiteral("TabSheet2"));

    QString pageAtThirdShowing;
    // This action closes nothing, so the helper does. The name was noted before that, while the
    // window was still showing.
    ShowModalAndAct(form, [&] { pageAtThirdShowing = pages->currentWidget()->objectName(); });
    QCOMPARE(pageAtThirdShowing, QStringLiteral("TabSheet1"));
}

// Each row names a control, the page it lives on and a key. The page is needed because a control
// on a page not shown cannot take the focus.
void AboutUnTest::escClosesOtherKeysDoNot_data() {
    QTest::addColumn<QString>("control"); // object name of the focused control
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    const QString tabRow = QStringLiteral("PageControl1TabRow");
    QTest::newRow("Esc on the tab row")
        << tabRow << 2 << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
    // Esc must close the window whatever modifier is held and whichever control has the focus. A
    // text view and a link handle keys of their own, so they are tried as well as the tab row.
    QTest::newRow("Shift+Esc in the instructions view")
        << QStringLiteral("RichEdit1") << 0 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Esc in the theory view")
        << QStringLiteral("RichEdit2") << 1 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Alt+Esc on the first link")
        << QStringLiteral("Label4") << 2 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Meta+Esc on the second link")
        << QStringLiteral("Label3") << 2 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::MetaModifier) << true;
    QTest::newRow("Ctrl+Alt+Shift+Esc on the about page")
        << QStringLiteral("TabSheet3") << 2 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << true;
    QTest::newRow("keypad Esc in the instructions view")
        << QStringLiteral("RichEdit1") << 0 << int(Qt::Key_Escape)
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    // The counter-check: from here on the keys must leave the window open, which shows that the
    // rows above pass because of Esc and not because any key closes it.
    QTest::newRow("F1 on the tab row leaves it open")
        << tabRow << 2 << int(Qt::Key_F1) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Enter in the theory view leaves it open")
        << QStringLiteral("RichEdit2") << 1 << int(Qt::Key_Return) << Qt::KeyboardModifiers()
        << false;
    QTest::newRow("Q in the instructions view leaves it open")
        << QStringLiteral("RichEdit1") << 0 << int(Qt::Key_Q) << Qt::KeyboardModifiers() << false;
}

void AboutUnTest::escClosesOtherKeysDoNot() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    TFormAbout form(pop::InteractionAboutConfig());
    OpenerSpy spy;
    form.SetUrlOpener(spy.opener());
    QWidget* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QWidget* focused = nullptr;
    const ModalRun run = ShowModalAndAct(form, [&] {
        Pages(form)->setCurrentIndex(page);
        // The page is selected first, so that the control is visible when it is asked to take the
        // focus.
        target->setFocus(Qt::OtherFocusReason);
        // The key goes to the widget that really has the focus. Comparing it with the target
        // afterwards tells a refused focus apart from an ignored key.
        focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
    });
    // Compared out here, where a failure returns from the test; inside the lambda it would leave
    // only the lambda.
    QCOMPARE(focused, target);
    QCOMPARE(run.closedByAction, closes);
    // The same result for both kinds of row: when the key leaves the window open, the helper's
    // close() ends the showing, and that too is a rejection.
    QCOMPARE(run.result, int(QDialog::Rejected));
    // Some rows press the key on a link, where it must not count as an activation.
    QVERIFY(spy.urls.isEmpty());
}

void AboutUnTest::closeButtonEndsTheShowing() {
    TFormAbout form(pop::InteractionAboutConfig());
    // The title bar's close button sends the window a close request.
    const ModalRun run = ShowModalAndAct(form, [&] {
        QCloseEvent request;
        // sendEvent() delivers the request at once, so the window is already hidden when the
        // helper looks whether the action closed it.
        QApplication::sendEvent(&form, &request);
    });
    QVERIFY(run.closedByAction);
    QCOMPARE(run.result, int(QDialog::Rejected));
}

// A showing must hand the keyboard back to the control that had it before. The Esc goes to
// whatever has the focus in the help window, since which control that is does not matter here.
void AboutUnTest::closingGivesTheOpenerBackItsFocus() {
    // The window that opened help, with a control focused, as a main window would be.
    QWidget opener;
    auto* edit = new QLineEdit(&opener);
    new QLineEdit(&opener); // a second control, so the focus has somewhere else to go
    QVERIFY(pop::testing::ShowActive(opener));
    edit->setFocus(Qt::OtherFocusReason);
    // The starting point has to be certain, or the same comparison at the end would prove nothing.
    QCOMPARE(QApplication::focusWidget(), edit);

    TFormAbout form(pop::InteractionAboutConfig());
    ShowModalAndAct(form, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    // The window system delivers the activation as an event.
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
    // Compared after the activation has arrived, because the application's focus widget belongs to
    // its active window.
    QCOMPARE(QApplication::focusWidget(), edit);
}

// The column picks the way in which the window loses the front: "minimised" hides the help window
// itself, and any other value activates the window it blocks.
void AboutUnTest::helpWindowComesBackToTheFront_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("minimised by the window manager") << "minimised";
    QTest::newRow("the blocked main window activated") << "main window activated";
}

void AboutUnTest::helpWindowComesBackToTheFront() {
    QFETCH(QString, what);
    QWidget opener; // the main window that the help window blocks
    opener.show();
    opener.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&opener));
    TFormAbout form(pop::InteractionAboutConfig());
    // Both start at the failing value. A QTRY_VERIFY that fails inside the lambda leaves it before
    // they are set, and the checks at the end then fail as well.
    bool minimised = true;
    bool active = false;
    ShowModalAndAct(form, [&] {
        if (what == QLatin1String("minimised")) {
            form.showMinimized();
        } else {
            opener.activateWindow();
            // Gives the window system time to deliver the activation. In this case the window is
            // not minimised, so the next check passes at once and would not wait for it.
            QTest::qWait(10);
        }
        QTRY_VERIFY(!form.isMinimized());
        minimised = form.isMinimized();
        // Waits for the help window to be the active one again while it is still modal; after the
        // showing it would be hidden.
        active = QTest::qWaitForWindowActive(&form);
    });
    QVERIFY(!minimised);
    QVERIFY(active);
}

void AboutUnTest::positionKeptAcrossShowings() {
    TFormAbout form(pop::InteractionAboutConfig());
    QPoint first;
    ShowModalAndAct(form, [&] {
        // Noted before the move, so it is the place the window chose for itself.
        first = form.pos();
        form.move(57, 43); // the user drags the window away
    });
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The first showing is centred, with halves rounded down: 431 / 2 is 215 and 375 / 2 is 187.
    // On an area of 1920 by 1080 at the origin the centre is (959, 539), so the window's corner
    // belongs at (744, 352).
    QCOMPARE(first, desktop.center() - QPoint(431 / 2, 375 / 2));

    QPoint second;
    ShowModalAndAct(form, [&] {
        second = form.pos();
        // A second, different move shows that the latest position is kept, not just the first one
        // the user chose.
        form.move(120, 90);
    });
    QCOMPARE(second, QPoint(57, 43));

    QPoint third;
    ShowModalAndAct(form, [&] { third = form.pos(); });
    QCOMPARE(third, QPoint(120, 90));
}

// Compares one window at two sizes. The first showing measures the text at the design width and
// then resizes; the second must open at the new size with the text wrapped to it.
void AboutUnTest::sizeKeptAcrossShowingsAndDocumentsReflow() {
    AboutConfig config = pop::InteractionAboutConfig();
    // A shipped document has paragraphs long enough to wrap, which the height comparison below
    // needs.
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popinteract-theory.rtf"));
    QVERIFY(!config.theoryDocument.isEmpty());
    TFormAbout form(config);
    auto* view = Child<QTextEdit>(form, "RichEdit2");
    int narrowHeight = 0;
    int narrowWidth = 0;
    ShowModalAndAct(form, [&] {
        // A failure in here returns from the lambda only. Qt Test still records it, and the helper
        // goes on to close the window.
        QCOMPARE(form.size(), QSize(431, 375));
        Pages(form)->setCurrentIndex(1);
        // Lets the resizing and layout events caused by the page change run first, so the view is
        // measured at its real width.
        QApplication::processEvents();
        narrowWidth = view->width();
        narrowHeight = qRound(view->document()->size().height());
        form.resize(760, 520); // the user drags the window's corner
        form.move(30, 20);
    });
    QSize reopened;
    QPoint reopenedAt;
    ShowModalAndAct(form, [&] {
        reopened = form.size();
        reopenedAt = form.pos();
        QApplication::processEvents();
    });
    QCOMPARE(reopened, QSize(760, 520));
    QCOMPARE(reopenedAt, QPoint(30, 20));
    // The page control and its text view grew with the window, and the text was laid out again
    // to the new width: fewer, longer lines.
    QCOMPARE(Pages(form)->size(), QSize(760, 520));
    // The margins around the view are fixed, so it gains exactly what the window gains: 760 - 431
    // = 329 pixels.
    QCOMPARE(view->width(), narrowWidth + 760 - 431);
    // The text wraps at the viewport's edge, so no part of a line lies beyond it.
    QCOMPARE(view->document()->textWidth(), view->viewport()->width());
    // Unwrapped text would keep its height. The old width is about 57 % of the new one, so wrapped
    // text shrinks towards that; the limit of 75 % leaves room for headings and short paragraphs,
    // which do not get any shorter.
    QVERIFY2(view->document()->size().height() < narrowHeight * 0.75,
             qPrintable(QString::number(view->document()->size().height())));

    // Never smaller than the design size: the about page's captions are placed for it.
    form.resize(300, 200);
    // The minimum size holds inside resize() itself, so the result can be read without waiting for
    // events.
    QCOMPARE(form.size(), QSize(431, 375));
}

// The four documents are tried one by one, each as a row under its own name, so a failure says
// which document it belongs to.
void AboutUnTest::shippedDocumentsKeepFormulasWholeAndMarkHeadings_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"popinteract-instructions", "popinteract-theory",
                             "popgrowth-instructions", "popgrowth-theory"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// Laid out at several window widths, no line of a shipped document starts or ends beside a
// formula's operator, so "r = 1,00" or "dN/dt = rN" is never split; and the document's headings
// are heading blocks, the ones its source marks with #, ## and ###.
void AboutUnTest::shippedDocumentsKeepFormulasWholeAndMarkHeadings() {
    QFETCH(QString, name);
    AboutConfig config = pop::GrowthAboutConfig();
    // Each document goes through the theory view, whichever page it is meant for, so that one path
    // through the test serves the four.
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/%1.rtf").arg(name));
    QVERIFY(!config.theoryDocument.isEmpty());
    TFormAbout form(config);
    auto* view = Child<QTextEdit>(form, "RichEdit2");
    Pages(form)->setCurrentIndex(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QString operators = QStringLiteral("=≈≠<>≤≥+−·×/");
    // Each width breaks the lines at other places, so a formula that happens to stay whole at one
    // width may be caught at another. The first is the narrowest the window allows.
    for (const int width : {431, 480, 560, 640, 800}) {
        form.resize(width, 375);
        QApplication::processEvents();
        const QTextDocument* document = view->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QString text = block.text();
            // One character is replaced by one other, so the positions that the layout reports
            // still fit the text; removing it would shift them. trimmed() below drops a
            // non-breaking space but would leave a word joiner standing next to the operator.
            text.replace(QChar(0x2060), QChar::Nbsp); // a word joiner is as invisible as a space
            const QTextLayout* layout = block.layout();
            // Starts at the second line, because what is examined is the break in front of line i.
            // A paragraph of one line has no break and is passed over.
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                const QString before = text.left(start).trimmed();
                const QString after = text.mid(start).trimmed();
                // The last visible character before the break and the first one after it must not
                // be operators. If "r = 1,00" broke after the sign, `before` would end in "="; if
                // it broke in front of it, `after` would begin with "=". Empty sides are skipped,
                // since they have no such character.
                const bool split = (!before.isEmpty() && operators.contains(before.back())) ||
                                   (!after.isEmpty() && operators.contains(after.front()));
                // The message shows up to twenty characters on either side of the break and the
                // width at which it happened.
                QVERIFY2(!split, qPrintable(QStringLiteral("%1 px: …%2 | %3…")
                                                .arg(width)
                                                .arg(before.right(20), after.left(20))));
            }
        }
    }

    const QStringList marked = SourceHeadings(name);
    QStringList headings;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            QString text = block.text();
            // A heading that differs from its source only in having non-breaking spaces still
            // counts as the same heading.
            text.replace(QChar::Nbsp, QLatin1Char(' '));
            headings << QStringLiteral("%1 %2").arg(block.blockFormat().headingLevel()).arg(text);
        }
    }
    // Two empty lists would be equal, so the comparison below means something only when the source
    // does have headings.
    QVERIFY(marked.size() > 3);
    QVERIFY(marked.first().startsWith(QStringLiteral("1 "))); // the title
    QCOMPARE(headings, marked);
}

// The page column decides which of the two sources gets the document and which of the two views is
// looked at.
void AboutUnTest::headingsAreChildrenOfTheirView_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::newRow("popinteract instructions") << QStringLiteral("popinteract-instructions") << 0;
    QTest::newRow("popinteract theory") << QStringLiteral("popinteract-theory") << 1;
    QTest::newRow("popgrowth instructions") << QStringLiteral("popgrowth-instructions") << 0;
    QTest::newRow("popgrowth theory") << QStringLiteral("popgrowth-theory") << 1;
}

// A shipped document's headings are the heading children of its view once it is loaded, in the
// order and at the levels its source marks; the view stays the one text object it was, with
// the whole text, the caret and the read-only state a screen reader reads today.
void AboutUnTest::headingsAreChildrenOfTheirView() {
    QFETCH(QString, name);
    QFETCH(int, page);
    AboutConfig config = pop::GrowthAboutConfig();
    const QByteArray document =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/%1.rtf").arg(name));
    QVERIFY(!document.isEmpty());
    (page == 0 ? config.instructionsDocument : config.theoryDocument) = document;
    config.documentsOnDemand = true;
    TFormAbout form(config);
    auto* view = Child<QTextEdit>(form, page == 0 ? "RichEdit1" : "RichEdit2");
    QApplication::processEvents();
    QVERIFY(HeadingChildren(view).isEmpty());

    form.LoadDocuments();
    QStringList expected;
    for (const QString& heading : SourceHeadings(name)) {
        expected << QStringLiteral("уровень ") + heading;
    }
    QVERIFY(expected.size() > 3);
    QTRY_COMPARE(Spoken(HeadingChildren(view)), expected);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), view->accessibleName());
    QVERIFY(accessible->state().readOnly);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    // The document's own characters (non-breaking spaces kept), a line end between paragraphs.
    QString whole = view->document()->toRawText();
    whole.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QCOMPARE(text->characterCount(), whole.size());
    QCOMPARE(text->text(0, text->characterCount()), whole);
    text->setCursorPosition(42);
    QCOMPARE(view->textCursor().position(), 42);
    QCOMPARE(text->cursorPosition(), 42);
    for (QAccessibleInterface* heading : HeadingChildren(view)) {
        QCOMPARE(heading->parent()->object(), view);
        QCOMPARE(accessible->child(accessible->indexOfChild(heading)), heading);
        QCOMPARE(heading->childCount(), 0);
        QVERIFY(heading->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::setFocusAction()));
        QVERIFY(heading->state().focusable); // the set-focus action is offered only then
    }
}

// A screen reader moving to a heading (AT-SPI's grab focus: the set-focus action) brings the
// heading to the top of the view with the caret at its start; the heading's rectangle is where
// it is drawn, before and after the move and at another window size.
void AboutUnTest::headingChildMovesTheCaretAndTheView() {
    AboutConfig config = pop::InteractionAboutConfig();
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popinteract-theory.rtf"));
    QVERIFY(!config.theoryDocument.isEmpty());
    TFormAbout form(config);
    auto* view = Child<QTextEdit>(form, "RichEdit2");
    Pages(form)->setCurrentIndex(1);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
    // Worked out anew at each call, because the window changes its size in the course of the test.
    const auto viewportOnScreen = [&] {
        return QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    };

    // One list serves the whole test: the document does not change here, so the outline has no
    // reason to replace or remove its marks.
    const QList<QAccessibleInterface*> headings = HeadingChildren(view);
    QVERIFY(headings.size() > 4);
    // A heading from the middle of the document lies below the first screen and still has enough
    // text after it to be scrolled to the top. Of nine headings it is the one at index 4.
    const qsizetype chosen = headings.size() / 2;
    QAccessibleInterface* heading = headings.at(chosen);
    QTextBlock block = view->document()->begin();
    // Counts headings from -1, so that the first one found is number 0, as in the list. The loop
    // stops at the block that belongs to the chosen heading.
    for (qsizetype seen = -1; block.isValid(); block = block.next()) {
        seen += block.blockFormat().headingLevel() > 0 ? 1 : 0;
        if (seen == chosen) {
            break;
        }
    }
    QVERIFY(block.isValid());
    // Off the screen is not the same as invisible: the view is shown, but this block lies outside
    // its viewport.
    QVERIFY(!heading->state().invisible);
    QVERIFY(heading->state().offscreen);
    QVERIFY(!viewportOnScreen().intersects(heading->rect()));
    QVERIFY(!HeadingChildren(view).first()->state().offscreen); // the title, on the first screen
    QVERIFY(viewportOnScreen().contains(HeadingChildren(view).first()->rect().topLeft()));

    // The action is not in the heading's list, and doAction() passes over a name it does not know,
    // so neither the scroll bar nor the caret may move.
    heading->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(view->verticalScrollBar()->value(), 0); // not a heading's action
    QCOMPARE(view->textCursor().position(), 0);
    // Takes the focus away from the view, so that finding it there afterwards is the heading's
    // doing.
    Child<QWidget>(form, "PageControl1TabRow")->setFocus(Qt::OtherFocusReason);

    heading->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(view->textCursor().position(), block.position());
    QVERIFY(view->hasFocus());
    QVERIFY(!heading->state().offscreen);
    // The two tops are equal because enough text follows; near the end of a document the scroll
    // bar would stop at its maximum, with the heading further down.
    QCOMPARE(heading->rect().top(), viewportOnScreen().top());
    // The caret stands in the heading after the move, so its place on the screen shows
    // independently where the block is drawn.
    QVERIFY(heading->rect().contains(CaretOnScreen(*view).center()));
    QVERIFY(viewportOnScreen().contains(heading->rect().topLeft()));

    form.resize(760, 520);
    QApplication::processEvents();
    // The text has been wrapped again, but the caret is still in the same block. The rectangle is
    // worked out from the layout at each request, so it follows.
    QVERIFY(heading->rect().contains(CaretOnScreen(*view).center()));
    // The block is as wide as the text area, and more than 431 pixels is possible only in the
    // enlarged window.
    QVERIFY(heading->rect().width() > 431);

    // On a page not shown, the headings are there but not visible.
    Pages(form)->setCurrentIndex(2);
    QVERIFY(heading->state().invisible);
}

// The heading children follow every change of the document once it is made, keeping their
// objects (a screen reader holds them): a heading's new text is its new name, its new level its
// new description, text put in front of a heading moves it, and a document without headings has
// none.
void AboutUnTest::headingChildrenFollowTheirDocument() {
    TFormAbout form(pop::InteractionAboutConfig());
    auto* view = Child<QTextEdit>(form, "RichEdit2");
    view->clear();
    // Starts from a view known to be empty, whatever the configuration put into it; the outline
    // needs a turn of the event loop to notice.
    QTRY_VERIFY(HeadingChildren(view).isEmpty());

    QTextCursor cursor(view->document());
    cursor.insertText(QStringLiteral("Вступление"));
    QTextBlockFormat heading;
    heading.setHeadingLevel(2);
    // The new block takes the format given to it, so the text typed next becomes a heading of
    // level 2.
    cursor.insertBlock(heading);
    cursor.insertText(QStringLiteral("Первый\u00a0раздел"));
    // A plain format has level 0. Without it the new block would take over the format of the one
    // before and be a heading too.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Текст."));
    heading.setHeadingLevel(3);
    cursor.insertBlock(heading);
    // The word joiners around the sign hold the formula together on the page, and the spoken name
    // drops them: "Модель dN/dt=rN".
    cursor.insertText(QStringLiteral("Модель dN/dt\u2060=\u2060rN"));
    // Four blocks, two of them headings: the introduction and the body text get no mark.
    QTRY_COMPARE(Spoken(HeadingChildren(view)),
                 QStringList({QStringLiteral("уровень 2 Первый раздел"),
                              QStringLiteral("уровень 3 Модель dN/dt=rN")}));

    // Compares the marks themselves, not just what they say: a mark deleted and made again with
    // the same name would be a different object to a screen reader.
    const QObject* first = HeadingChildren(view).first()->object();
    // The cursor is still at the end of the last heading, so the text lengthens its name.
    cursor.insertText(QStringLiteral(" Ещё текст."));
    // One round of events is enough, since the outline's timer has no delay.
    QApplication::processEvents();
    QCOMPARE(HeadingChildren(view).first()->object(), first);
    QCOMPARE(HeadingChildren(view).last()->text(QAccessible::Name),
             QStringLiteral("Модель dN/dt=rN Ещё текст."));
    const QObject* last = HeadingChildren(view).last()->object();
    heading.setHeadingLevel(1);
    // Changes the format and not a single character, which also counts as a change of the
    // document, so the level in the description follows.
    cursor.setBlockFormat(heading);
    QTRY_COMPARE(HeadingChildren(view).last()->text(QAccessible::Description),
                 QStringLiteral("уровень 1"));
    QCOMPARE(HeadingChildren(view).last()->object(), last);

    // A new cursor stands at the start of the document. The eight characters it inserts move the
    // first heading from position 11 to 19.
    QTextCursor(view->document()).insertText(QStringLiteral("Начало. "));
    QApplication::processEvents();
    HeadingChildren(view).first()->actionInterface()->doAction(
        QAccessibleActionInterface::setFocusAction());
    // The mark has to know its new position: at the old one, 11, there is now text of the
    // introduction, and the caret would land in that block.
    QCOMPARE(view->textCursor().block().text(), QStringLiteral("Первый\u00a0раздел"));
    QCOMPARE(view->textCursor().positionInBlock(), 0);
    QCOMPARE(HeadingChildren(view).first()->object(), first);

    // Replaces the whole text by one plain paragraph, so the outline has to remove both marks.
    view->setPlainText(QStringLiteral("Без заголовков"));
    QTRY_VERIFY(HeadingChildren(view).isEmpty());
}

// An outline given a view that has its document already lists its headings at once; later
// changes are read once each.
void AboutUnTest::outlineOfAFilledView() {
    // A bare text view, without the help window, so that the outline can be attached after the
    // text is in place.
    QTextEdit view;
    QTextCursor cursor(view.document());
    cursor.insertText(QStringLiteral("Текст"));
    QTextBlockFormat heading;
    heading.setHeadingLevel(1);
    cursor.insertBlock(heading);
    cursor.insertText(QStringLiteral("Заголовок"));
    // The outline is a child of the view and goes with it, so nothing here deletes it.
    const auto* outline = new pop::THeadingOutline(&view);
    // No event has been handled since the outline was made, so the mark can only come from the
    // reading in its constructor.
    QCOMPARE(outline->marks().size(), std::size_t{1});
    QCOMPARE(Spoken(HeadingChildren(&view)), QStringList{QStringLiteral("уровень 1 Заголовок")});

    // A change is read once, and then the outline waits for the next one without work.
    cursor.insertText(QStringLiteral(" раздела"));
    const auto* refresh = view.findChild<QTimer*>(QStringLiteral("HeadingRefresh"));
    QVERIFY(refresh != nullptr);
    // The timer runs as soon as the text has changed, but the headings are read only when the
    // event loop gets to it.
    QVERIFY(refresh->isActive());
    QTRY_COMPARE(Spoken(HeadingChildren(&view)),
                 QStringList{QStringLiteral("уровень 1 Заголовок раздела")});
    // The timer is a single shot: after the refresh it rests until the document changes again.
    QVERIFY(!refresh->isActive());
}

void AboutUnTest::firstFocusPerProgram_data() {
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<QString>("focused");
    QTest::newRow("popinteract: the tab row") << true << QStringLiteral("PageControl1TabRow");
    // The page itself takes the focus here, not a control on it; it is a TFocusPage, which accepts
    // the focus from the program though it is no tab stop.
    QTest::newRow("popgrowth: the about page") << false << QStringLiteral("TabSheet3");
}

void AboutUnTest::firstFocusPerProgram() {
    QFETCH(bool, interaction);
    QFETCH(QString, focused);
    TFormAbout form(interaction ? pop::InteractionAboutConfig() : pop::GrowthAboutConfig());
    // Stays empty when no widget has the focus, and the comparison then fails with a readable
    // message.
    QString seen;
    ShowModalAndAct(form, [&] {
        if (QApplication::focusWidget() != nullptr) {
            seen = QApplication::focusWidget()->objectName();
        }
    });
    QCOMPARE(seen, focused);
}

void AboutUnTest::focusedControlKeptAcrossShowings() {
    TFormAbout form(pop::InteractionAboutConfig());
    QString afterTab;
    QString afterSecondTab;
    ShowModalAndAct(form, [&] {
        // From the tab row, Tab reaches the links in order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterTab = QApplication::focusWidget()->objectName();
        // Asks for the focus widget again, since the first Tab has moved the focus to another
        // control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterSecondTab = QApplication::focusWidget()->objectName();
        // Closes with the second link focused, which is the state that the next showing has to
        // restore.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // The first stop is Label4, because it stands higher on the page than Label3, at 288 against
    // 323.
    QCOMPARE(afterTab, QStringLiteral("Label4"));
    QCOMPARE(afterSecondTab, QStringLiteral("Label3"));

    QString atSecondShowing;
    ShowModalAndAct(form, [&] {
        if (QApplication::focusWidget() != nullptr) {
            atSecondShowing = QApplication::focusWidget()->objectName();
        }
    });
    QCOMPARE(atSecondShowing, QStringLiteral("Label3"));
}

void AboutUnTest::scrollPositionKeptAcrossShowings() {
    AboutConfig config = pop::GrowthAboutConfig();
    QString longText;
    // 300 lines are far more than the view can show at once, so the scroll bar has somewhere to
    // go.
    for (int line = 1; line <= 300; ++line) {
        longText += QStringLiteral("Строка %1 инструкции\n").arg(line);
    }
    // A document takes precedence over a text source, so it has to be empty for the generated
    // lines to be shown.
    config.instructionsDocument.clear();
    config.instructionsSource = longText;
    TFormAbout form(config);
    auto* view = Child<QTextEdit>(form, "RichEdit1");
    int scrolledTo = -1;
    ShowModalAndAct(form, [&] {
        Pages(form)->setCurrentIndex(0);
        QScrollBar* bar = view->verticalScrollBar();
        // The middle can be mistaken neither for a view reset to the start nor for one that jumped
        // to the end.
        bar->setValue(bar->maximum() / 2);
        scrolledTo = bar->value();
    });
    // If the bar had no range, 0 would equal 0 below and the test would pass without showing
    // anything.
    QVERIFY(scrolledTo > 0);

    int atSecondShowing = -1;
    ShowModalAndAct(form, [&] { atSecondShowing = view->verticalScrollBar()->value(); });
    QCOMPARE(atSecondShowing, scrolledTo);
}

void AboutUnTest::nonLinkCaptionsDoNothing_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("first invitation") << QStringLiteral("Label1");
    QTest::newRow("second invitation") << QStringLiteral("Label2");
    QTest::newRow("years line") << QStringLiteral("Label5");
    QTest::newRow("author line") << QStringLiteral("Label6");
    QTest::newRow("name line 1, grey") << QStringLiteral("Label8");
    QTest::newRow("name line 1, black") << QStringLiteral("Label9");
    QTest::newRow("name line 2, grey") << QStringLiteral("Label10");
    QTest::newRow("name line 2, black") << QStringLiteral("Label11");
    // The third line of the name exists only in the interaction program, which is why the test
    // builds that configuration.
    QTest::newRow("name line 3, grey") << QStringLiteral("Label12");
    QTest::newRow("name line 3, black") << QStringLiteral("Label13");
}

void AboutUnTest::nonLinkCaptionsDoNothing() {
    QFETCH(QString, label);
    TFormAbout form(pop::InteractionAboutConfig());
    OpenerSpy spy;
    form.SetUrlOpener(spy.opener());
    form.show();
    // Exposed is enough here: the clicks are sent straight to the label and need no active window.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLabel* caption = form.findChild<QLabel*>(label);
    QVERIFY(caption != nullptr);
    // Even with a host name as its text, a plain caption opens nothing.
    caption->setText(QStringLiteral("example.org"));
    ClickOnce(caption);
    QTest::mouseDClick(caption, Qt::LeftButton);
    form.Label3Click(caption); // and the handler refuses a sender that is not a link
    // One check for the single click, the double click and the direct call of the handler.
    QVERIFY(spy.urls.isEmpty());
    QVERIFY(form.isVisible());
    form.close();
}

// The window around a link hears the mouse presses and the keys the link does not use.
void AboutUnTest::linkCaptionPassesOnWhatItDoesNotUse() {
    struct Around : QWidget {
        QList<QEvent::Type> seen;
        void mousePressEvent(QMouseEvent* event) override { seen << event->type(); }
        void mouseReleaseEvent(QMouseEvent* event) override { seen << event->type(); }
        void keyPressEvent(QKeyEvent* event) override { seen << event->type(); }
    } around;
    around.resize(200, 60);
    auto* link = new pop::TLinkCaption(&around);
    link->setText(QStringLiteral("example.org"));
    link->setGeometry(10, 10, 120, 20);
    QVERIFY(pop::testing::ShowActive(around));
    link->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(link, &pop::TLinkCaption::clicked);
    QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
    QTest::keyClick(link, Qt::Key_A);
    QVERIFY(around.seen.contains(QEvent::MouseButtonPress));
    QVERIFY(around.seen.contains(QEvent::KeyPress));
    QCOMPARE(clicks.count(), 0);
    around.seen.clear();
    ClickOnce(link);
    QTest::keyClick(link, Qt::Key_Space);
    QVERIFY(around.seen.isEmpty());
    QCOMPARE(clicks.count(), 2);
}

void AboutUnTest::linkOpensItsHost_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("how"); // click, enter, space
    QTest::addColumn<QString>("url");

    QTest::newRow("click on the second link")
        << QStringLiteral("Label3") << QStringLiteral("university.example.ru")
        << QStringLiteral("click") << QStringLiteral("https://university.example.ru");
    QTest::newRow("click on the first link")
        << QStringLiteral("Label4") << QStringLiteral("school-1.example.org")
        << QStringLiteral("click") << QStringLiteral("https://school-1.example.org");
    QTest::newRow("Enter on the focused first link")
        << QStringLiteral("Label4") << QStringLiteral("school.example") << QStringLiteral("enter")
        << QStringLiteral("https://school.example");
    QTest::newRow("Space on the focused second link")
        << QStringLiteral("Label3") << QStringLiteral("localhost") << QStringLiteral("space")
        << QStringLiteral("https://localhost");
    QTest::newRow("host name with digits")
        << QStringLiteral("Label3") << QStringLiteral("school57.example") << QStringLiteral("click")
        << QStringLiteral("https://school57.example");
    QTest::newRow("national domain name")
        << QStringLiteral("Label4") << QStringLiteral("школа.рф") << QStringLiteral("click")
        << QStringLiteral("https://") +
               QString::fromLatin1(QUrl::toAce(QStringLiteral("школа.рф")));
    const QString longest = (QString(62, QLatin1Char('a')) + QLatin1Char('.')).repeated(3) +
                            QString(56, QLatin1Char('a')) +
                            QStringLiteral(".example"); // 253 characters, the most a host has
    QTest::newRow("longest host name")
        << QStringLiteral("Label4") << longest << QStringLiteral("enter")
        << QStringLiteral("https://") + longest;
}

void AboutUnTest::linkOpensItsHost() {
    QFETCH(QString, link);
    QFETCH(QString, caption);
    QFETCH(QString, how);
    QFETCH(QString, url);
    TFormAbout form(pop::InteractionAboutConfig());
    OpenerSpy spy;
    form.SetUrlOpener(spy.opener());
    form.show();
    // The rows for Enter and Space need an active window, because a label cannot have the
    // application's focus without one.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The temporary byte array lives until the end of this statement, so the pointer into it is
    // still good while Child() uses it.
    auto* label = Child<QLabel>(form, link.toLatin1().constData());
    label->setText(caption);
    if (how == QLatin1String("click")) {
        ClickOnce(label);
    } else {
        label->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), label);
        // Compared with "enter", so that the remaining word, "space", gives the space bar.
        QTest::keyClick(label, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
    }
    // Exactly one address: the press and the release of a click, or of a key, must not open the
    // link twice.
    QCOMPARE(spy.urls.size(), 1);
    // Fully encoded, the address of the national name comes out in ASCII, as the data row expects
    // it.
    QCOMPARE(spy.urls.front().toString(QUrl::FullyEncoded), url);
    QVERIFY(form.isVisible()); // the failed opening is ignored
    form.close();
}

void AboutUnTest::captionThatIsNotAHostOpensNothing_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty caption") << QString();
    QTest::newRow("address with a scheme") << QStringLiteral("https://example.org");
    QTest::newRow("file address") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("script address") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("host with a path") << QStringLiteral("example.org/path");
    QTest::newRow("host with a port") << QStringLiteral("example.org:8080");
    QTest::newRow("user in front of the host") << QStringLiteral("user@example.org");
    QTest::newRow("host with a query") << QStringLiteral("example.org?q=1");
    QTest::newRow("host with a fragment") << QStringLiteral("example.org#top");
    QTest::newRow("space inside") << QStringLiteral("exa mple.org");
    QTest::newRow("command line") << QStringLiteral("calc.exe & del *");
    QTest::newRow("network share") << QStringLiteral("\\\\server\\share");
    QTest::newRow("percent escape") << QStringLiteral("%65xample.org");
    QTest::newRow("leading dot") << QStringLiteral(".example.org");
    QTest::newRow("trailing dot") << QStringLiteral("example.org.");
    QTest::newRow("two dots in a row") << QStringLiteral("example..org");
    QTest::newRow("label starting with a hyphen") << QStringLiteral("-school.example");
    QTest::newRow("label ending with a hyphen") << QStringLiteral("school-.example");
    QTest::newRow("underscore") << QStringLiteral("my_school.example");
    QTest::newRow("label over 63 characters")
        << QString(64, QLatin1Char('a')) + QStringLiteral(".ru");
    QTest::newRow("host name over 253 characters")
        << (QString(63, QLatin1Char('a')) + QLatin1Char('.')).repeated(4) + QStringLiteral("ru");
    QTest::newRow("line break inside") << QStringLiteral("example.org\nevil.example");
}

void AboutUnTest::captionThatIsNotAHostOpensNothing() {
    QFETCH(QString, caption);
    TFormAbout form(pop::GrowthAboutConfig());
    OpenerSpy spy;
    form.SetUrlOpener(spy.opener());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const char* link : {"Label3", "Label4"}) {
        auto* label = Child<QLabel>(form, link);
        label->setText(caption);
        // The label kept the size of its former text; the click should land in the middle of the
        // new one.
        label->adjustSize();
        if (label->width() < 4) {
            label->resize(20, label->height()); // an empty caption still gets a click
        }
        // Both links are clicked with each caption, so neither can differ from the other in what
        // it accepts.
        ClickOnce(label);
    }
    // Asks the rule directly as well, so a failure shows whether the rule or the window let the
    // caption through.
    QVERIFY(!pop::IsPlainHostName(caption));
    QVERIFY(spy.urls.isEmpty());
    form.close();
}

// The window is not shown here: a screen reader's press works through the interface alone, without
// focus or mouse.
void AboutUnTest::linksForScreenReaders() {
    TFormAbout form(pop::InteractionAboutConfig());
    OpenerSpy spy;
    form.SetUrlOpener(spy.opener());
    for (const char* link : {"Label3", "Label4"}) {
        auto* label = Child<QLabel>(form, link);
        QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!label->accessibleName().isEmpty());
        // The spoken name contains the visible text, so what is heard and what is seen name the
        // same site.
        QVERIFY(label->accessibleName().contains(label->text()));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Link);
        // With an accessible name set, the interface passes on that name and not the bare caption.
        QCOMPARE(accessible->text(QAccessible::Name), label->accessibleName());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(spy.urls.size(), 1);
        // Taking the address out empties the spy, so the second link is counted from zero again.
        QCOMPARE(spy.urls.takeFirst().toString(), QStringLiteral("https://") + label->text());
    }
    for (const char* view : {"RichEdit1", "RichEdit2"}) {
        QVERIFY(!Child<QWidget>(form, view)->accessibleName().isEmpty());
    }
}

void AboutUnTest::textViewsReadOnly() {
    AboutConfig config = pop::InteractionAboutConfig();
    // A short text of known content, so that any change made by the keys below would show.
    config.instructionsDocument = QByteArray(R"({\rtf1 Instructions})");
    config.theoryDocument = QByteArray(R"({\rtf1 Theory})");
    TFormAbout form(config);
    ShowModalAndAct(form, [&] {
        for (int page = 0; page < 2; ++page) {
            Pages(form)->setCurrentIndex(page);
            auto* view = Child<QTextEdit>(form, page == 0 ? "RichEdit1" : "RichEdit2");
            view->setFocus(Qt::OtherFocusReason);
            // Typing, both kinds of deleting and pasting are tried in turn; none may reach the
            // text, whatever the clipboard holds.
            QTest::keyClicks(view, QStringLiteral("typed"));
            QTest::keyClick(view, Qt::Key_Backspace);
            QTest::keyClick(view, Qt::Key_Delete);
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        }
    });
    for (const char* name : {"RichEdit1", "RichEdit2"}) {
        auto* view = Child<QTextEdit>(form, name);
        QVERIFY(view->isReadOnly());
        // A scroll bar that is there from the start keeps the text width the same for short and
        // long documents.
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(view->font().family(), QStringLiteral("Arial"));
        QCOMPARE(view->font().pixelSize(), 13);
    }
    // Compared after the showing, so the keys have been handled by the time the text is read.
    QCOMPARE(Child<QTextEdit>(form, "RichEdit1")->toPlainText(), QStringLiteral("Instructions"));
    QCOMPARE(Child<QTextEdit>(form, "RichEdit2")->toPlainText(), QStringLiteral("Theory"));
}

void AboutUnTest::documentSources() {
    // Empty sources: both views empty.
    AboutConfig empty = pop::GrowthAboutConfig();
    // Without documents the window falls back on the text sources, and these are empty here too.
    empty.instructionsDocument.clear();
    empty.theoryDocument.clear();
    TFormAbout emptyForm(empty);
    QVERIFY(Child<QTextEdit>(emptyForm, "RichEdit1")->document()->isEmpty());
    QVERIFY(Child<QTextEdit>(emptyForm, "RichEdit2")->document()->isEmpty());

    // Text sources: lines of Memo1, plain text or RTF markup of Memo2.
    AboutConfig texts = empty;
    // The line end after the last line does not give the view a third, empty line.
    texts.instructionsSource = QStringLiteral("Первая строка\nВторая строка\n");
    // A text source may hold RTF markup. The space right after \b0 belongs to the control word and
    // the second one to the text, hence "N = K".
    texts.theorySource = QStringLiteral(R"({\rtf1 \b N\b0  = K})");
    TFormAbout textForm(texts);
    QCOMPARE(Child<QTextEdit>(textForm, "RichEdit1")->toPlainText(),
             QStringLiteral("Первая строка\nВторая строка"));
    auto* theory = Child<QTextEdit>(textForm, "RichEdit2");
    QCOMPARE(theory->toPlainText(), QStringLiteral("N = K"));
    QTextCursor cursor(theory->document());
    // A cursor reports the format of the character before it, so it has to stand behind the "N" to
    // see the bold type.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

    // The shipped documents, when the resources are linked, take precedence over the texts.
    AboutConfig documents = texts;
    // The bytes are read in the code page that the document names: in 1251, \'c8 is "И" and the
    // five together are "Инстр". The text source is still set, so the result also shows which of
    // the two wins.
    documents.instructionsDocument = QByteArray(R"({\rtf1\ansicpg1251 \'c8\'ed\'f1\'f2\'f0})");
    TFormAbout documentForm(documents);
    QCOMPARE(Child<QTextEdit>(documentForm, "RichEdit1")->toPlainText(), QStringLiteral("Инстр"));
}

void AboutUnTest::creationFailureIsReportedAndStopsTheFilling() {
    AboutConfig config = pop::InteractionAboutConfig();
    config.instructionsDocument = QByteArray("binary\0data", 11);
    config.theoryDocument = QByteArray(R"({\rtf1 Theory})");
    QStringList reported;
    config.reportCreateError = [&](const std::exception& error) {
        reported.append(QString::fromUtf8(error.what()));
    };
    TFormAbout form(config);
    QCOMPARE(reported, QStringList{QStringLiteral("Failed to Load Stream")});
    // The first page failed, so the second stays unfilled; the window exists all the same.
    QVERIFY(Child<QTextEdit>(form, "RichEdit2")->document()->isEmpty());
    QString page;
    ShowModalAndAct(form, [&] { page = Pages(form)->currentWidget()->objectName(); });
    QCOMPARE(page, QStringLiteral("TabSheet3"));

    // Without a reporter the failure is logged, and the window is made all the same.
    config.reportCreateError = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "Help window: Failed to Load Stream");
    TFormAbout unreported(config);
    QVERIFY(Child<QTextEdit>(unreported, "RichEdit2")->document()->isEmpty());
}

// Two ways of loading, each with a good and a bad first document.
void AboutUnTest::documentsOnDemandLoadOnceWhenAskedOrShown_data() {
    QTest::addColumn<bool>("byShowing"); // the first ShowModal rather than LoadDocuments
    QTest::addColumn<bool>("broken");    // the first document cannot be loaded
    QTest::newRow("asked, both documents load") << false << false;
    QTest::newRow("asked, the first fails") << false << true;
    QTest::newRow("shown, both documents load") << true << false;
    QTest::newRow("shown, the first fails") << true << true;
}

// Left for later, the documents fill the pages (or their failure is reported) only when asked or
// when the window is first shown, once, and then exactly as a window built with them would.
void AboutUnTest::documentsOnDemandLoadOnceWhenAskedOrShown() {
    QFETCH(bool, byShowing);
    QFETCH(bool, broken);
    AboutConfig config = pop::InteractionAboutConfig();
    if (broken) {
        config.instructionsDocument = QByteArray("binary\0data", 11);
    }
    config.theoryDocument = QByteArray(R"({\rtf1 Theory})");
    QStringList reported;
    config.reportCreateError = [&](const std::exception& error) {
        reported.append(QString::fromUtf8(error.what()));
    };
    const TFormAbout built(config); // the documents at once, as a reference
    // Both windows report into the same list, so the reference's entries are put aside and the
    // list emptied before the second window is built.
    const QStringList reportedByBuilt = reported;
    reported.clear();
    // Set after the reference was built, so this is the only difference between the two
    // configurations.
    config.documentsOnDemand = true;
    TFormAbout form(config);
    // Building the window has touched neither document: no failure is reported, and the views and
    // the first source are empty.
    QVERIFY(reported.isEmpty());
    QVERIFY(Child<QTextEdit>(form, "RichEdit1")->document()->isEmpty());
    QVERIFY(Child<QTextEdit>(form, "RichEdit2")->document()->isEmpty());
    QVERIFY(Child<QPlainTextEdit>(form, "Memo1")->toPlainText().isEmpty());
    QString shownText;
    if (byShowing) {
        ShowModalAndAct(form,
                        [&] { shownText = Child<QTextEdit>(form, "RichEdit2")->toPlainText(); });
        // The text was noted inside the showing, so the documents were there by the time the
        // window could be used.
        QCOMPARE(shownText, Child<QTextEdit>(built, "RichEdit2")->toPlainText());
    } else {
        form.LoadDocuments();
    }
    // The same messages as from the window that loaded at once, so a late failure is reported no
    // differently.
    QCOMPARE(reported, reportedByBuilt);
    QCOMPARE(reported.size(), broken ? 1 : 0);
    for (const char* view : {"RichEdit1", "RichEdit2", "Memo2"}) {
        // HTML carries the formatting too, so the comparison covers fonts and headings and not
        // just the words.
        QCOMPARE(Child<QTextEdit>(form, view)->toHtml(), Child<QTextEdit>(built, view)->toHtml());
    }
    // The first source is a plain text editor, which has no formatting to compare.
    QCOMPARE(Child<QPlainTextEdit>(form, "Memo1")->toPlainText(),
             Child<QPlainTextEdit>(built, "Memo1")->toPlainText());
    // Another request and another showing must change nothing: a broken document loaded again
    // would add a second report.
    form.LoadDocuments(); // once only
    ShowModalAndAct(form, [] {});
    QCOMPARE(reported.size(), broken ? 1 : 0);
}

// The help first opened after the program was scaled: its documents, filled then, show at the
// window's scale, as those of a window that had them from the start and was scaled with it.
void AboutUnTest::documentsLoadedLaterTakeTheWindowsScale() {
    AboutConfig config = pop::GrowthAboutConfig();
    config.instructionsDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-instructions.rtf"));
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-theory.rtf"));
    TFormAbout built(config);
    built.setScaleFactor(1.5);
    config.documentsOnDemand = true;
    TFormAbout later(config);
    later.setScaleFactor(1.5);
    later.LoadDocuments();
    for (const char* name : {"RichEdit1", "RichEdit2"}) {
        const QTextEdit* view = Child<QTextEdit>(later, name);
        QCOMPARE(view->font(), Child<QTextEdit>(built, name)->font());
        QCOMPARE(view->toHtml(), Child<QTextEdit>(built, name)->toHtml());
    }
    const QTextDocument* theory = Child<QTextEdit>(later, "RichEdit2")->document();
    const QTextBlock body = theory->findBlock(
        int(theory->toPlainText().indexOf(QStringLiteral("Численность популяции N"))));
    QCOMPARE(body.begin().fragment().charFormat().fontPointSize(), 15.0); // 10 pt at 150 %
}

void AboutUnTest::pageControlNamesForScreenReaders() {
    TFormAbout form(pop::InteractionAboutConfig());
    QTabWidget* pages = Pages(form);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(pages);
    QCOMPARE(control->text(QAccessible::Name), QStringLiteral("Разделы справки"));
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(pages->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    const QStringList captions{QStringLiteral("Инструкции"),
                               QStringLiteral("Теоретические сведения"),
                               QStringLiteral("О программе")};
    QCOMPARE(row->childCount(), captions.size());
    QCOMPARE(row->indexOfChild(control), -1); // the page control is no tab of its row
    for (int page = 0; page < captions.size(); ++page) {
        pages->setCurrentIndex(page);
        // The row keeps its own name whichever tab is selected.
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Вкладки разделов справки"));
        for (int tab = 0; tab < captions.size(); ++tab) {
            QAccessibleInterface* child = row->child(tab);
            QCOMPARE(child->role(), QAccessible::PageTab);
            QCOMPARE(child->text(QAccessible::Name), captions[tab]);
            QCOMPARE(child->parent(), row);
            QCOMPARE(row->indexOfChild(child), tab);
            QCOMPARE(child->indexOfChild(row), -1); // a tab has no children
            QCOMPARE(bool(child->state().selected), tab == page);
            // Every page can be chosen: none is announced as unavailable.
            QVERIFY(!child->state().disabled);
        }
    }
    // A screen reader's press on a tab selects its page.
    row->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));

    // With the keyboard on the row, the selected tab is the focused one, the first tab too.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    for (int page = 0; page < captions.size(); ++page) {
        pages->setCurrentIndex(page);
        QCOMPARE(row->focusChild(), row->child(page));
        QVERIFY(row->child(page)->state().focused);
    }
    form.close();

    // A tab is called by its caption without the mnemonic's marker, unless it has a name of its
    // own; its tooltip is its description.
    pop::TPageControl own;
    own.addTab(new QWidget, QStringLiteral("&Данные"));
    own.addTab(new QWidget, QStringLiteral("Г&рафик"));
    own.tabBar()->setAccessibleTabName(1, QStringLiteral("График опыта"));
    own.setTabToolTip(0, QStringLiteral("Таблица измерений"));
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(own.tabRow());
    QCOMPARE(tabs->child(0)->text(QAccessible::Name), QStringLiteral("Данные"));
    QCOMPARE(tabs->child(1)->text(QAccessible::Name), QStringLiteral("График опыта"));
    QCOMPARE(tabs->child(0)->text(QAccessible::Description), QStringLiteral("Таблица измерений"));
}

// The tabs are flat: only the selected one has a frame, pressed in (dark along its top, light
// along its bottom); another shows a raised frame only while the mouse is over it.
void AboutUnTest::selectedTabIsDrawnPressedIn() {
    TFormAbout form(pop::GrowthAboutConfig());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTabBar* row = Pages(form)->tabBar();
    row->clearFocus(); // a focused row draws the selected tab with a dotted frame instead
    const QRgb dark = row->palette().color(QPalette::Dark).rgb();
    const QRgb light = row->palette().color(QPalette::Light).rgb();
    // The frame of a tab as its edges run from the top: "" none, "DL" pressed in, "LD" raised.
    const auto frameOf = [&](const QImage& look, int tab) {
        const QRect rect = row->tabRect(tab);
        QString edges;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            int darkPixels = 0;
            int lightPixels = 0;
            for (int x = rect.left(); x <= rect.right(); ++x) {
                darkPixels += look.pixel(x, y) == dark;
                lightPixels += look.pixel(x, y) == light;
            }
            if (darkPixels > rect.width() / 2) {
                edges += QLatin1Char('D');
            } else if (lightPixels > rect.width() / 2) {
                edges += QLatin1Char('L');
            }
        }
        return edges;
    };
    QTest::mouseMove(Pages(form)->currentWidget());
    QImage look = row->grab().toImage();
    const int selected = row->currentIndex();
    const int other = selected == 0 ? 1 : 0;
    for (int tab = 0; tab < row->count(); ++tab) {
        QCOMPARE(frameOf(look, tab), tab == selected ? QStringLiteral("DL") : QString());
    }
    QTest::mouseMove(row, row->tabRect(other).center());
    QTRY_COMPARE(frameOf(row->grab().toImage(), other), QStringLiteral("LD"));
    QCOMPARE(frameOf(row->grab().toImage(), selected), QStringLiteral("DL"));

    // With the keyboard focus on the row, the selected tab's top edge turns from a solid line
    // into dots in the text colour, darker than the frame's own dark edge.
    const QRect rect = row->tabRect(selected);
    int topEdge = rect.top();
    while (topEdge <= rect.bottom() && look.pixel(rect.center().x(), topEdge) != dark) {
        ++topEdge;
    }
    row->setFocus(Qt::TabFocusReason);
    QVERIFY(row->hasFocus());
    look = row->grab().toImage();
    int dots = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dots += qGray(look.pixel(x, topEdge)) < qGray(dark) - 32;
    }
    QVERIFY2(dots > rect.width() / 5, qPrintable(QString::number(dots)));
}

void AboutUnTest::documentSourcesAreHiddenMemos_data() {
    QTest::addColumn<QString>("document");
    for (const char* name : {"popinteract-instructions", "popinteract-theory",
                             "popgrowth-instructions", "popgrowth-theory"}) {
        QTest::newRow(name) << QStringLiteral(POP_DOCS_DIR "/%1.rtf").arg(QLatin1String(name));
    }
}

void AboutUnTest::documentSourcesAreHiddenMemos() {
    QFETCH(QString, document);
    AboutConfig config = pop::GrowthAboutConfig();
    // The same shipped document through each of the two sources.
    config.instructionsDocument = pop::ReadDocumentSource(document);
    // Both sources get the same bytes, so a difference between the two pages would come from the
    // way they are handled.
    config.theoryDocument = config.instructionsDocument;
    QVERIFY(!config.instructionsDocument.isEmpty());
    TFormAbout form(config);
    auto* memo1 = Child<QPlainTextEdit>(form, "Memo1");
    auto* memo2 = Child<QTextEdit>(form, "Memo2");
    // The second source must hold RTF as written, markup and all, and so may not take in formatted
    // text.
    QVERIFY(!memo2->acceptRichText());
    QCOMPARE(memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo2->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(memo1->parentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(memo2->parentWidget()->objectName(), QStringLiteral("TabSheet2"));
    // The sources hold the documents as text, and the views show exactly what the documents
    // read directly as RTF show.
    QCOMPARE(memo1->toPlainText().toUtf8(), config.instructionsDocument);
    // The text turned back into bytes equals the document, so nothing is lost on the way through
    // either editor.
    QCOMPARE(memo2->toPlainText().toUtf8(), config.instructionsDocument);
    for (const char* view : {"RichEdit1", "RichEdit2"}) {
        QTextDocument direct;
        // The default font appears in the HTML, so the two documents have to share it or they
        // would differ for that reason alone.
        direct.setDefaultFont(Child<QTextEdit>(form, view)->document()->defaultFont());
        QCOMPARE(pop::LoadStream(direct, config.instructionsDocument), pop::StreamFormat::Rtf);
        // The view got its text by way of the hidden source and `direct` without it; equal HTML
        // shows that the detour changes nothing.
        QCOMPARE(Child<QTextEdit>(form, view)->document()->toHtml(), direct.toHtml());
    }
    // Never shown, on any page, and out of the keyboard's way.
    ShowModalAndAct(form, [&] {
        for (int page = 0; page < 3; ++page) {
            Pages(form)->setCurrentIndex(page);
            // Looked at on each page in turn, since a widget on a page not selected would be
            // invisible in any case.
            QVERIFY(!memo1->isVisible());
            QVERIFY(!memo2->isVisible());
        }
    });
    QCOMPARE(memo1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(memo2->focusPolicy(), Qt::NoFocus);

    // A source with other than ASCII bytes is read and written back as UTF-8.
    AboutConfig utf8 = config;
    // The line end has two characters here. The source shows it as one line break, and the view
    // below has no empty line after the text.
    utf8.instructionsDocument = QByteArray("Ёмкость среды\r\n");
    utf8.theoryDocument = QByteArray(R"({\rtf1 Плотгость})");
    TFormAbout utf8Form(utf8);
    QCOMPARE(Child<QPlainTextEdit>(utf8Form, "Memo1")->toPlainText(),
             QStringLiteral("Ёмкость среды\n"));
    QCOMPARE(Child<QTextEdit>(utf8Form, "RichEdit1")->toPlainText(),
             QStringLiteral("Ёмкость среды"));
    // The markup stays literal in the source; reading it as RTF is the view's part.
    QCOMPARE(Child<QTextEdit>(utf8Form, "Memo2")->toPlainText(),
             QStringLiteral(R"({\rtf1 Плотгость})"));
}

void AboutUnTest::focusedAboutPageIsVisibleAndTabReachesLinks() {
    TFormAbout form(pop::GrowthAboutConfig());
    QImage focusedLook;
    QImage unfocusedLook;
    QString afterTab;
    QString afterSecondTab;
    ShowModalAndAct(form, [&] {
        QWidget* page = QApplication::focusWidget();
        QCOMPARE(page->objectName(), QStringLiteral("TabSheet3"));
        QVERIFY(QAccessible::queryAccessibleInterface(page)->state().focused);
        focusedLook = page->grab().toImage();
        QTest::keyClick(page, Qt::Key_Tab);
        afterTab = QApplication::focusWidget()->objectName();
        unfocusedLook = page->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterSecondTab = QApplication::focusWidget()->objectName();
    });
    QCOMPARE(afterTab, QStringLiteral("Label4"));
    QCOMPARE(afterSecondTab, QStringLiteral("Label3"));
    // The focused page draws a dotted frame one pixel inside each of its four edges; without
    // the focus it has none.
    const QColor frame = form.palette().color(QPalette::WindowText);
    const int right = focusedLook.width() - 2;
    const int bottom = focusedLook.height() - 2;
    const struct {
        const char* edge;
        bool alongX;
        int at;
    } edges[] = {
        {"top", true, 1}, {"bottom", true, bottom}, {"left", false, 1}, {"right", false, right}};
    for (const auto& edge : edges) {
        const int length = edge.alongX ? focusedLook.width() : focusedLook.height();
        int framePixels = 0;
        int withoutFocus = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint at = edge.alongX ? QPoint(i, edge.at) : QPoint(edge.at, i);
            framePixels += focusedLook.pixelColor(at) == frame;
            withoutFocus += unfocusedLook.pixelColor(at) == frame;
        }
        QVERIFY2(framePixels > length / 4,
                 qPrintable(QStringLiteral("%1: %2").arg(edge.edge).arg(framePixels)));
        QCOMPARE(withoutFocus, 0);
    }
}

void AboutUnTest::scaleKeysAskTheProgramsScale_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("request"); // 0 larger, 1 smaller, 2 normal size
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers pad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << 0;
    QTest::newRow("Ctrl+equals, the plus key without Shift") << int(Qt::Key_Equal) << ctrl << 0;
    QTest::newRow("Ctrl+plus on the keypad") << int(Qt::Key_Plus) << pad << 0;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << 1;
    QTest::newRow("Ctrl+minus on the keypad") << int(Qt::Key_Minus) << pad << 1;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 2;
    QTest::newRow("Ctrl+0 on the keypad") << int(Qt::Key_0) << pad << 2;
}

// The main window's keys for its scale work in the help window too, on every page and whichever
// part has the focus; each asks the program's scale for its step, once.
void AboutUnTest::scaleKeysAskTheProgramsScale() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, request);
    AboutConfig config = pop::GrowthAboutConfig();
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-theory.rtf"));
    TFormAbout form(config);
    QSignalSpy larger(&form, &TFormAbout::zoomInRequested);
    QSignalSpy smaller(&form, &TFormAbout::zoomOutRequested);
    QSignalSpy normal(&form, &TFormAbout::normalSizeRequested);
    QStringList focused;
    ShowModalAndAct(form, [&] {
        // The about page itself, its first link, the tab row, then the theory's text view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        focused << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        focused << QApplication::focusWidget()->objectName();
        Pages(form)->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        focused << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        focused << QApplication::focusWidget()->objectName();
    });
    QCOMPARE(focused,
             (QStringList{QStringLiteral("TabSheet3"), QStringLiteral("Label4"),
                          QStringLiteral("PageControl1TabRow"), QStringLiteral("RichEdit2")}));
    QCOMPARE(larger.count(), request == 0 ? 4 : 0);
    QCOMPARE(smaller.count(), request == 1 ? 4 : 0);
    QCOMPARE(normal.count(), request == 2 ? 4 : 0);
}

// Step by step to 200 % and back: the documents' text grows by the whole factor; the window, its
// tabs and the about page grow with it as far as the screen's available area holds the window,
// and never leave a caption cut off; back at 100 % the window looks exactly as designed. (Run on
// the default offscreen screen, 800 px wide, where 200 % does not fit, and on a large one.)
void AboutUnTest::growsWithTheScaleWithinTheScreen() {
    AboutConfig config = pop::GrowthAboutConfig();
    config.instructionsDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-instructions.rtf"));
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-theory.rtf"));
    TFormAbout form(config);
    const QStringList designed = LookOf(form);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const auto* page = Child<QWidget>(form, "TabSheet3");
    const auto* view = Child<QTextEdit>(form, "RichEdit2");
    const auto* name = Child<QLabel>(form, "Label9");
    const QTabBar* tabs = Pages(form)->tabBar();
    form.show(); // the tab row is styled once shown
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int tabHeight = tabs->tabRect(1).height();
    form.hide();
    // The body text of the documents is 10 pt at 100 %.
    auto bodySize = [&] {
        const QTextBlock body = view->document()->findBlock(int(
            view->document()->toPlainText().indexOf(QStringLiteral("Численность популяции N"))));
        return body.begin().fragment().charFormat().fontPointSize();
    };
    QCOMPARE(bodySize(), 10.0);

    for (const double factor : {1.25, 1.5, 1.75, 2.0, 1.25, 1.0}) {
        form.setScaleFactor(factor);
        QCOMPARE(form.scaleFactor(), factor);
        const QString at = QStringLiteral("%1 % on %2x%3 (%4x%5)")
                               .arg(factor * 100)
                               .arg(available.width())
                               .arg(available.height())
                               .arg(form.width())
                               .arg(form.height());
        const QSize wanted(qRound(431 * factor), qRound(375 * factor));
        QVERIFY2(form.minimumSize() == wanted.boundedTo(available), qPrintable(at));
        QVERIFY2(form.size() == wanted.boundedTo(available), qPrintable(at));
        // What the window grew by: the whole factor where the screen holds it.
        const bool fits =
            available.width() >= wanted.width() && available.height() >= wanted.height();
        const double grown =
            fits ? factor : std::min({factor, form.width() / 431.0, form.height() / 375.0});

        QCOMPARE(bodySize(), 10.0 * factor);
        QCOMPARE(view->font().pixelSize(), int(13 * factor));
        QCOMPARE(form.font().pixelSize(), int(13 * grown));
        QCOMPARE(tabs->font().pixelSize(), int(13 * grown));
        QVERIFY2(
            qAbs(tabs->tabRect(1).height() - tabHeight * grown) <= 3,
            qPrintable(QStringLiteral("%1: tab height %2").arg(at).arg(tabs->tabRect(1).height())));
        QCOMPARE(name->font().pixelSize(), int(48 * grown));
        QCOMPARE(name->pos(), QPoint(qRound(38 * grown), qRound(14 * grown)));
        const auto* years = Child<QLabel>(form, "Label5");
        QCOMPARE(years->y(), qRound(220 * grown));
        QCOMPARE(years->font().pixelSize(), int(13 * grown));
        QCOMPARE(Child<QLabel>(form, "Label3")->font().pixelSize(), int(13 * grown));
        QVERIFY(qAbs(years->x() + years->width() / 2 - qRound(211 * grown)) <= 1);

        // Shown, the about page holds every caption whole.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            QVERIFY2(page->rect().contains(label->geometry()),
                     qPrintable(at + QLatin1Char(' ') + label->objectName()));
        }
        form.hide();
    }
    QCOMPARE(LookOf(form), designed);
}

// While shown: a window near the screen's corner that grows is moved back onto the screen, and
// Ctrl+0 puts it back where it was; the text at the top of the view stays at the top.
void AboutUnTest::grownWindowStaysOnTheScreenAndKeepsTheReadersPlace() {
    AboutConfig config = pop::GrowthAboutConfig();
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-theory.rtf"));
    TFormAbout form(config);
    const ProgramScale scale(form);
    auto* view = Child<QTextEdit>(form, "RichEdit2");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString heading =
        QStringLiteral("3. Ограниченный рост, зависящий от плотности (логистический)");
    QStringList outside;
    QStringList topLines;
    QPoint placed;
    QPoint afterReset;
    QSize sizeAfterReset;
    auto topLine = [&] {
        QTextCursor top = view->cursorForPosition(QPoint(4, 4));
        return top.block().text();
    };
    ShowModalAndAct(form, [&] {
        Pages(form)->setCurrentIndex(1);
        QApplication::processEvents();
        placed = area.bottomRight() - QPoint(440, 400);
        form.move(placed);
        // The reader is at a heading in the middle of the document.
        const QTextBlock block =
            view->document()->findBlock(int(view->document()->toPlainText().indexOf(heading)));
        view->verticalScrollBar()->setValue(
            qRound(view->document()->documentLayout()->blockBoundingRect(block).top()));
        topLines << topLine();
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
            QApplication::processEvents();
            if (!area.contains(form.frameGeometry()))
                outside << QStringLiteral("%1 %").arg(form.scaleFactor() * 100);
            topLines << topLine();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
        afterReset = form.pos();
        sizeAfterReset = form.size();
        topLines << topLine();
    });
    QCOMPARE(form.scaleFactor(), 1.0);
    QCOMPARE(outside, QStringList());
    QCOMPARE(sizeAfterReset, QSize(431, 375));
    QCOMPARE(afterReset, placed);
    for (QString& line : topLines)
        line.replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(topLines, QStringList(6, heading));
}

// A formula of the shipped documents reads as typeset: the exponent raised, the index lowered,
// each in its own run, and the rest on the line.
void AboutUnTest::formulasAreSetWithSuperscriptsAndSubscripts() {
    AboutConfig config = pop::GrowthAboutConfig();
    config.theoryDocument =
        pop::ReadDocumentSource(QStringLiteral(POP_DOCS_DIR "/popgrowth-theory.rtf"));
    TFormAbout form(config);
    const QTextDocument* document = Child<QTextEdit>(form, "RichEdit2")->document();
    QTextBlock formula;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(QStringLiteral("N(t)\u00a0=\u00a0N0·ert"))) {
            formula = block;
            break;
        }
    }
    QVERIFY(formula.isValid());
    QStringList runs;
    for (auto it = formula.begin(); !it.atEnd(); ++it) {
        const QTextFragment piece = it.fragment();
        const auto position = piece.charFormat().verticalAlignment();
        runs << (position == QTextCharFormat::AlignSuperScript ? QStringLiteral("^")
                 : position == QTextCharFormat::AlignSubScript ? QStringLiteral("_")
                                                               : QString()) +
                    piece.text().replace(QChar::Nbsp, QLatin1Char(' '));
    }
    QCOMPARE(runs, (QStringList{QStringLiteral("N(t) = N"), QStringLiteral("_0"),
                                QStringLiteral("·e"), QStringLiteral("^rt")}));
}

// Creates the application object, which widgets need, and runs the slots. The class is declared in
// this source, so the meta object code made from it has to be included below.
QTEST_MAIN(AboutUnTest)
#include "AboutUn_test.moc"
