// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its pages, the about page's captions, Esc, the links and the modal showing.
#include "AboutUn.h"

#include "about_settings.h"
#include "active_focus_keeper.h"
#include "heading_outline.h"
#include "key_preview.h"
#include "link_caption.h"
#include "load_stream.h"
#include "page_control.h"
#include "pop_version.h"
#include "translation.h"
#include "window_scale_keys.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pop {
namespace {

constexpr int kClientWidth = 431;
constexpr int kClientHeight = 375;
// The captions below the program name are centred on this column of the about page.
constexpr int kCaptionCentre = 211;

const QColor kShadowGrey(0x80, 0x80, 0x80);

// Tabs drawn as flat buttons: no frame until the mouse is over one (hot-tracking), the selected
// one pressed in, a dotted frame on it while the tab row has the keyboard focus. Its lengths grow
// with the window's scale.
QString FlatTabsStyle(double factor) {
    auto px = [factor](int pixels) { return QString::number(std::lround(pixels * factor)); };
    return QStringLiteral(R"(
QTabBar::tab {
    background: transparent;
    border: %1px solid transparent;
    padding: %2px %3px;
    margin: %4px %1px;
}
QTabBar::tab:hover {
    border-color: palette(light) palette(dark) palette(dark) palette(light);
}
QTabBar::tab:selected {
    background: palette(midlight);
    border-color: palette(dark) palette(light) palette(light) palette(dark);
}
QTabBar::tab:selected:focus {
    border: %1px dotted palette(window-text);
}
)")
        .arg(px(1), px(3), px(8), px(2));
}

// A font's pixel size at a scale, rounded down as the main windows' fonts are: text a pixel
// taller than the proportion would outgrow the caption laid out for it.
int ScaledPixels(int pixels, double factor) {
    return std::max(1, static_cast<int>(std::floor(pixels * factor)));
}

QFont PageFont(double factor = 1.0) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaledPixels(13, factor));
    return font;
}

QFont NameFont(double factor = 1.0) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(ScaledPixels(48, factor));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// The lines of a plain multi-line text, each followed by CR LF.
QByteArray LinesWithCrLf(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) {
        lines.removeLast(); // a final line end closes the last line, it opens none
    }
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QTextEdit* MakeTextView(QWidget* page, const QString& name, const QString& accessibleName) {
    auto* view = new QTextEdit(page);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setReadOnly(true);
    // Read-only, but the caret still moves, so a keyboard user can read and select.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new THeadingOutline(view); // the headings as headings for screen readers
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

// A document source: hidden for good, out of the tab chain, its lines never wrapped.
template <typename Memo>
Memo* MakeMemo(QWidget* page, const QString& name, const QString& pageName) {
    auto* memo = new Memo(page);
    memo->setObjectName(name);
    memo->setAccessibleName(TFormAbout::tr("Исходный текст: %1").arg(pageName));
    memo->setLineWrapMode(Memo::NoWrap);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVisible(false);
    return memo;
}

// A shipped document as the text of its source. The documents are ASCII RTF, so the text gives
// back the same bytes; any other byte is read as UTF-8, as the source is written out again.
QString SourceText(const QByteArray& document, const QString& text) {
    return document.isEmpty() ? text : QString::fromUtf8(document);
}

QLabel* MakeCaption(QWidget* page, const QString& name, const QString& text) {
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

std::vector<AboutConfig::NameLine>
ProgramNameLines(const char* name, const std::vector<std::pair<QPoint, QPoint>>& places) {
    const QString source = QString::fromUtf8(name);
    const QString shown = QCoreApplication::translate("pop::AboutConfig", name);
    const bool translated = shown != source;
    std::vector<AboutConfig::NameLine> lines;
    if (places.empty()) {
        return lines;
    }
    const int spacing =
        places.size() > 1 ? places.back().first.y() - places[places.size() - 2].first.y() : 56;
    const QStringList texts = shown.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const std::size_t last = places.size() - 1;
        const std::size_t at = std::min(static_cast<std::size_t>(i), last);
        const QPoint below(0, spacing * static_cast<int>(static_cast<std::size_t>(i) - at));
        lines.push_back(
            {texts[i], places[at].first + below, places[at].second + below, translated});
    }
    return lines;
}

QByteArray ReadDocumentSource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsPlainHostName(const QString& text) {
    if (text.isEmpty() || text.size() > 253) {
        return false;
    }
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-'))) {
            return false;
        }
        for (const QChar c : label) {
            // Letters of any script, for national domains such as ".рф"; digits only ASCII.
            const bool allowed = c == QLatin1Char('-') ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c.isLetter();
            if (!allowed) {
                return false;
            }
        }
    }
    return true;
}

TFormAbout::TFormAbout(const AboutConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      firstFocus_(config.firstFocus) {
    BuildWindow();
    BuildAboutPage(config);
    addScaleCommands();
    // Keyboard preview: sees every key pressed in this window before the focused control.
    new KeyPreview(this, [this](QKeyEvent* key) {
        return isVisible() &&
               FormKeyDown(QApplication::focusWidget(), key->key(), key->modifiers());
    });
    // Sees a blocked window's activation, to come back to the front (eventFilter).
    qApp->installEventFilter(this);
    pendingInstructions_ = SourceText(config.instructionsDocument, config.instructionsSource);
    pendingTheory_ = SourceText(config.theoryDocument, config.theorySource);
    reportCreateError_ = config.reportCreateError;
    documentsPending_ = true;
    if (!config.documentsOnDemand) {
        LoadDocuments();
    }
}

void TFormAbout::LoadDocuments() {
    if (!documentsPending_) {
        return;
    }
    documentsPending_ = false;
    Memo1->setPlainText(std::exchange(pendingInstructions_, QString()));
    Memo2->setPlainText(std::exchange(pendingTheory_, QString()));
    try {
        FormCreate();
    } catch (const std::exception& error) {
        // As for every window, a failed creation handler is reported and the window is kept.
        if (reportCreateError_) {
            reportCreateError_(error);
        } else {
            qWarning("Help window: %s", error.what());
        }
    }
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::BuildWindow() {
    setObjectName(QStringLiteral("FormAbout"));
    // The caption is exactly this text; the program never sets an application display name,
    // which some platforms would append to it.
    setWindowTitle(tr("Справка"));
    // Opens at the design size; the user may make it larger for the long documents, which
    // reflow with it. Never smaller: the about page's captions are placed for this size.
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kClientWidth, kClientHeight);
    setFont(PageFont());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    auto* pages = new TPageControl(this);
    PageControl1 = pages;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(PageControl1);
    PageControl1->setDocumentMode(true);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setObjectName(QStringLiteral("PageControl1TabRow"));
    // The page control and its tab row each under a name of their own, never a tab's caption.
    PageControl1->setAccessibleName(tr("Разделы справки"));
    pages->tabRow()->setAccessibleName(tr("Вкладки разделов справки"));
    PageControl1->tabBar()->setDrawBase(false);
    PageControl1->tabBar()->setStyleSheet(FlatTabsStyle(1.0));

    const QString instructions = tr("Инструкции");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    RichEdit1 = MakeTextView(TabSheet1, QStringLiteral("RichEdit1"), instructions);
    Memo1 = MakeMemo<QPlainTextEdit>(TabSheet1, QStringLiteral("Memo1"), instructions);
    PageControl1->addTab(TabSheet1, instructions);

    const QString theory = tr("Теоретические сведения");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    RichEdit2 = MakeTextView(TabSheet2, QStringLiteral("RichEdit2"), theory);
    Memo2 = MakeMemo<QTextEdit>(TabSheet2, QStringLiteral("Memo2"), theory);
    Memo2->setAcceptRichText(false);
    PageControl1->addTab(TabSheet2, theory);

    const QString about = tr("О программе");
    TabSheet3 = new TFocusPage;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    TabSheet3->setAccessibleName(about);
    PageControl1->addTab(TabSheet3, about);
    PageControl1->setCurrentWidget(TabSheet3);
}

void TFormAbout::BuildAboutPage(const AboutConfig& config) {
    // The school's settings are no texts of the translations: Russian ones for the Russian
    // interface, English ones for every other (see shared/about/CMakeLists.txt).
    const bool russian = InstalledLanguage() == QLatin1String("ru");
    const QString schoolName =
        QString::fromUtf8(russian ? about_settings::kSchoolName : about_settings::kSchoolNameEn);
    const QString universityName = QString::fromUtf8(russian ? about_settings::kUniversityName
                                                             : about_settings::kUniversityNameEn);
    const QString author =
        QString::fromUtf8(russian ? about_settings::kAuthor : about_settings::kAuthorEn);

    auto* label1 =
        MakeCaption(TabSheet3, QStringLiteral("Label1"), tr("Посетите сайт %1:").arg(schoolName));
    auto* label2 = MakeCaption(TabSheet3, QStringLiteral("Label2"),
                               tr("Посетите сайт %1:").arg(universityName));

    Label3 = new TLinkCaption(TabSheet3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QString::fromUtf8(about_settings::kUniversitySite));
    Label3->setAccessibleName(tr("Сайт %1: %2").arg(universityName, Label3->text()));
    Label3->setAccessibleDescription(tr("Открывает сайт в браузере"));

    Label4 = new TLinkCaption(TabSheet3);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(QString::fromUtf8(about_settings::kSchoolSite));
    Label4->setAccessibleName(tr("Сайт %1: %2").arg(schoolName, Label4->text()));
    Label4->setAccessibleDescription(tr("Открывает сайт в браузере"));

    auto* label5 =
        MakeCaption(TabSheet3, QStringLiteral("Label5"), QString::fromUtf8(about_settings::kYears));
    auto* label6 = MakeCaption(TabSheet3, QStringLiteral("Label6"), author);

    // The version and the licence notice an interactive program owes its users (GPL 3, 5 d):
    // one line above the years and one below the author, in the same 16 px rhythm.
    auto* version = MakeCaption(TabSheet3, QStringLiteral("VersionLabel"),
                                tr("Версия %1").arg(QString::fromUtf8(version::kShortVersion)));
    auto* licence =
        MakeCaption(TabSheet3, QStringLiteral("LicenceLabel"),
                    tr("Свободная программа: GPL 3 или новее. Без каких-либо гарантий."));

    const std::pair<QLabel*, int> centred[] = {{version, 204}, {label5, 220}, {label6, 236},
                                               {licence, 252}, {label1, 272}, {Label4, 288},
                                               {label2, 307},  {Label3, 323}};
    for (const auto& [label, top] : centred) {
        captions_.push_back(Caption{label, QPoint(0, top), true, false});
    }

    // The program name: per line a grey copy, then the black copy over it (created later, so
    // drawn on top) 2 px up and left; both transparent, so the grey shows as a shadow.
    int number = 8;
    for (const AboutConfig::NameLine& line : config.nameLines) {
        for (const bool shadow : {true, false}) {
            auto* label = MakeCaption(TabSheet3, QStringLiteral("Label%1").arg(number), line.text);
            // Label8/Label9 are the first line, Label10/Label11 the second, and so on.
            ++number;
            label->setFont(NameFont());
            QPalette colours = label->palette();
            if (shadow) {
                colours.setColor(QPalette::WindowText, kShadowGrey);
            }
            label->setPalette(colours);
            label->setAutoFillBackground(false);
            if (line.centred) {
                // Centred, the grey copy keeps its offset from the black one.
                const QPoint offset = line.greyCopy - line.blackCopy;
                captions_.push_back(Caption{
                    label,
                    QPoint(shadow ? offset.x() : 0, (shadow ? line.greyCopy : line.blackCopy).y()),
                    true, true});
            } else {
                captions_.push_back(
                    Caption{label, shadow ? line.greyCopy : line.blackCopy, false, true});
            }
        }
    }
    layOutAboutPage(1.0);

    connect(Label3, &TLinkCaption::clicked, this, [this] { Label3Click(Label3); });
    connect(Label4, &TLinkCaption::clicked, this, [this] { Label3Click(Label4); });
    setTabOrder(PageControl1, Label4);
    setTabOrder(Label4, Label3);
}

void TFormAbout::FormCreate() {
    // Memo1 writes its lines, each followed by CR LF; Memo2 its text as plain text.
    LoadStream(*RichEdit1->document(), LinesWithCrLf(Memo1->toPlainText()));
    RichEdit1->moveCursor(QTextCursor::Start);
    LoadStream(*RichEdit2->document(), Memo2->toPlainText().toUtf8());
    RichEdit2->moveCursor(QTextCursor::Start);
    if (scale_ != 1.0) {
        scaleDocuments(); // filled at 100 %, shown at the program's scale
    }
}

int TFormAbout::ShowModal() {
    if (isVisible()) {
        return QDialog::Rejected; // already shown: the caller's window is disabled meanwhile
    }
    LoadDocuments();
    // The previously active window is activated again when the help window closes.
    const ActiveFocusKeeper keeper;
    if (!shownBefore_) {
        shownBefore_ = true;
        const QScreen* desktop = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (desktop != nullptr) {
            const QRect area = desktop->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        if (firstFocus_ == AboutConfig::FirstFocus::TabRow) {
            PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
        } else {
            TabSheet3->setFocus(Qt::OtherFocusReason);
        }
    } else if (lastFocus_ != nullptr) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
    // Moved once, the dialog is never placed again by Qt: it reappears where it was left.
    exec();
    keeper.Restore();
    return QDialog::Rejected;
}

void TFormAbout::SetUrlOpener(UrlOpener opener) {
    opener_ = std::move(opener);
}

bool TFormAbout::FormKeyDown(QObject* /*sender*/, int key, Qt::KeyboardModifiers /*shift*/) {
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void TFormAbout::Label3Click(QObject* sender) {
    const auto* caption = qobject_cast<const QLabel*>(sender);
    if (caption == nullptr || (caption != Label3 && caption != Label4)) {
        return;
    }
    const QString host = caption->text();
    if (!IsPlainHostName(host)) {
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !opener_) {
        return;
    }
    try {
        (void)opener_(url); // a link that cannot be opened is not reported
    } catch (...) {
        // nor is an opener that fails loudly: nothing may escape into the event loop
    }
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible() && watched != this &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        QApplication::activeModalWidget() == this) {
        // A window this one blocks was activated (a click on it, the taskbar): the help
        // window comes back to the front, or the program would look dead. A box above the
        // help window keeps its place.
        BringToFront();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Minimised, the modal window would leave the program without a window to work in.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        BringToFront();
    }
}

void TFormAbout::BringToFront() {
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) {
            return;
        }
        if (isMinimized()) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
        raise();
        activateWindow();
    });
}

void TFormAbout::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager frames the window only after it is shown: once the frame is known (or
    // changes), the grown window is fitted to the screen's available area again.
    if (isVisible() && scale_ != 1.0 && frameExtent() != fittedFrame_) {
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && frameExtent() != fittedFrame_) {
                applyScale(scale_);
            }
        });
    }
}

void TFormAbout::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        lastFocus_ = focusWidget();
    }
    QDialog::hideEvent(event);
}

void TFormAbout::addScaleCommands() {
    // The main window's own commands and keys: the window's shortcuts work whichever control
    // has the focus, and the program's scale answers through setScaleFactor().
    const struct {
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        void (TFormAbout::*request)();
    } commands[] = {
        {"zoomInWindowAction", QT_TR_NOOP("Увеличить окно"), ZoomInWindowKeys(),
         &TFormAbout::zoomInRequested},
        {"zoomOutWindowAction", QT_TR_NOOP("Уменьшить окно"), ZoomOutWindowKeys(),
         &TFormAbout::zoomOutRequested},
        {"normalSizeAction", QT_TR_NOOP("Обычный размер окна"), NormalSizeWindowKeys(),
         &TFormAbout::normalSizeRequested},
    };
    for (const auto& command : commands) {
        auto* action = new QAction(tr(command.text), this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command.request);
        addAction(action);
    }
}

void TFormAbout::setScaleFactor(double factor) {
    if (factor == scale_) {
        return;
    }
    const double previous = scale_;
    scale_ = factor;
    applyScale(previous);
}

void TFormAbout::applyScale(double previous) {
    // What the user gave the window, as at 100 %: its size, unless it is still the one the last
    // step set; every step scales that, so steps up and down come back to the same size.
    if (size() != scaledSize_) {
        chosenSize_ = QSizeF(size()) / previous;
    }
    // The reader stays at the line they read: the text at the top of a view is at the top again
    // once the text has grown or shrunk and wrapped to the new width.
    const std::vector<ReadingPlace> reading = readingPlaces();
    fittedFrame_ = frameExtent();
    const QSize limit = clientLimit();
    const QSize designed(static_cast<int>(std::lround(kClientWidth * scale_)),
                         static_cast<int>(std::lround(kClientHeight * scale_)));
    const QSize minimum = designed.boundedTo(limit);
    // The tabs and the about page, laid out in pixels for the window's size, grow only as far as
    // the window may; the documents' text wraps and scrolls, so it takes the whole factor.
    const double framed = minimum == designed
                              ? scale_
                              : std::min({scale_, double(minimum.width()) / kClientWidth,
                                          double(minimum.height()) / kClientHeight});
    if (previous != scale_) {
        // Once its tab row is styled, the page control passes no font on from its window: the
        // tab row and the pages are each given theirs.
        setFont(PageFont(framed));
        for (QWidget* page : {TabSheet1, TabSheet2, TabSheet3}) {
            page->setFont(PageFont(framed));
        }
        QTabBar* tabs = PageControl1->tabBar();
        tabs->setStyleSheet(FlatTabsStyle(framed));
        tabs->setFont(PageFont(framed));
        layOutAboutPage(framed);
        scaleDocuments();
    }
    setMinimumSize(minimum);
    const QSize grown = (chosenSize_ * scale_).toSize();
    resize(grown.expandedTo(minimum).boundedTo(limit));
    scaledSize_ = size();
    keepOnScreen();
    if (!reading.empty()) {
        layout()->activate(); // the views take their new width now, not in a later event
        restoreReadingPlaces(reading);
    }
}

QSize TFormAbout::clientLimit() const {
    const QScreen* desktop = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (desktop == nullptr) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // The frame is known once the window has been on the screen; before, it counts as none.
    return desktop->availableGeometry().size() - frameExtent();
}

QSize TFormAbout::frameExtent() const {
    return isVisible() || shownBefore_ ? frameGeometry().size() - size() : QSize(0, 0);
}

void TFormAbout::keepOnScreen() {
    const QScreen* desktop = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (!shownBefore_ || desktop == nullptr) {
        return; // placed at the centre when first shown
    }
    // Where the user put the window, unless it is still where the last step moved it: a step
    // that had to move it off the screen's edge gives it back its place once it fits again.
    if (pos() != scaledPlace_) {
        chosenPlace_ = pos();
    }
    const QRect area = desktop->availableGeometry();
    const QSize frame = size() + frameExtent(); // pos() is the frame's corner
    const int left =
        std::max(area.left(), std::min(chosenPlace_.x(), area.right() + 1 - frame.width()));
    const int top =
        std::max(area.top(), std::min(chosenPlace_.y(), area.bottom() + 1 - frame.height()));
    if (QPoint(left, top) != pos()) {
        move(left, top);
    }
    scaledPlace_ = pos();
}

void TFormAbout::layOutAboutPage(double factor) {
    auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
    for (const Caption& caption : captions_) {
        if (caption.name) {
            caption.label->setFont(NameFont(factor)); // the program name has a font of its own
        }
        caption.label->adjustSize();
        if (caption.centred) {
            caption.label->move(scaled(kCaptionCentre) - caption.label->width() / 2 +
                                    scaled(caption.at.x()),
                                scaled(caption.at.y()));
        } else {
            caption.label->move(scaled(caption.at.x()), scaled(caption.at.y()));
        }
    }
}

void TFormAbout::scaleDocuments() {
    for (QTextEdit* view : {RichEdit1, RichEdit2}) {
        view->setFont(PageFont(scale_)); // for the text without a size of its own
        ScaleTextDocument(*view->document(), scale_);
    }
}

std::vector<TFormAbout::ReadingPlace> TFormAbout::readingPlaces() const {
    std::vector<ReadingPlace> places;
    for (QTextEdit* view : {RichEdit1, RichEdit2}) {
        const QScrollBar* bar = view->verticalScrollBar();
        if (bar->value() != bar->minimum()) {
            // The first line that begins inside the view, not one cut by its top edge.
            QTextCursor top = view->cursorForPosition(QPoint(0, 0));
            if (view->cursorRect(top).top() < 0) {
                top.movePosition(QTextCursor::Down);
            }
            places.push_back({view, top.position(), view->cursorRect(top).top()});
        }
    }
    return places;
}

void TFormAbout::restoreReadingPlaces(const std::vector<ReadingPlace>& places) {
    for (const ReadingPlace& place : places) {
        QTextEdit* view = place.view;
        view->document()->documentLayout()->documentSize(); // laid out to the end, at its width
        QTextCursor reading(view->document());
        reading.setPosition(place.topPosition);
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() + view->cursorRect(reading).top() - place.offset);
    }
}

} // namespace pop
