// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter cell: the host, its two controls and the step and change handlers of both kinds.
#include "parameter_cell.h"

#include <algorithm>

#include "mask_edit.h"
#include "spin_button.h"

#include <QFont>
#include <QWheelEvent>

#include <string>

namespace pop {

namespace {

QFont cellFont() {
    // "Arial" at a character height of 13 px; fontconfig answers with the metric-compatible
    // Liberation Sans where Arial is not installed.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(13);
    return font;
}

} // namespace

ParameterCell::ParameterCell(CellKind kind, std::int32_t tag, const QString& storedText,
                             QWidget* parent)
    : QWidget(parent), kind_(kind), tag_(tag) {
    setFixedSize(61, 25);
    setFont(cellFont());
    // Children in creation order: the edit is child 0, the spin button child 1, and the spin
    // button lies above the right end of the edit.
    edit_ = new MaskEdit(kind, this);
    edit_->setGeometry(0, 0, 57, 24);
    spin_ = new SpinButton(this);
    spin_->setGeometry(39, 2, 16, 20);
    // The wheel over either control steps the cell.
    edit_->installEventFilter(this);
    spin_->installEventFilter(this);
    // The host takes no focus and is no focus proxy: a proxy makes Qt rearrange the focus
    // chain, which breaks the tab order a window lays over the edits with setTabOrder.
    setFocusPolicy(Qt::NoFocus);

    // The stored text and the tag describe the same value; the shown text is the tag's.
    try {
        if (ParseCellText(kind, storedText.toStdString()) != tag)
            qWarning("ParameterCell: stored text '%s' does not match tag %d",
                     qPrintable(storedText), static_cast<int>(tag));
    } catch (const std::exception& error) {
        qWarning("ParameterCell: %s", error.what());
    }
    // No handler is connected yet, so building the cell runs none.
    edit_->setText(QString::fromStdString(FormatCellValue(kind, tag)));

    if (kind == CellKind::IntegerCell) {
        edit_->setOnChange(&ParameterCell::MEN02Change);
        edit_->setOnKeyDown(&ParameterCell::MEN01KeyDown);
        connect(spin_, &SpinButton::upClick, this, [this] { SBN01UpClick(spin_); });
        connect(spin_, &SpinButton::downClick, this, [this] { SBN01DownClick(spin_); });
    } else {
        edit_->setOnChange(&ParameterCell::MaskEdit7Change);
        edit_->setOnKeyDown(&ParameterCell::MaskEdit7KeyDown);
        connect(spin_, &SpinButton::upClick, this, [this] { CSpinButton7UpClick(spin_); });
        connect(spin_, &SpinButton::downClick, this, [this] { CSpinButton7DownClick(spin_); });
    }
}

CellKind ParameterCell::kind() const {
    return kind_;
}

std::int32_t ParameterCell::tag() const {
    return tag_;
}

MaskEdit* ParameterCell::edit() const {
    return edit_;
}

SpinButton* ParameterCell::spin() const {
    return spin_;
}

void ParameterCell::setAccessibleParameter(const QString& name, const QString& description) {
    // The host is only the frame of its two controls: nameless, it stays a plain layout filler
    // that screen readers pass over, instead of a second item repeating the edit's name.
    setAccessibleName(QString());
    edit_->setAccessibleName(name);
    edit_->setAccessibleDescription(description);
    spin_->setAccessibleName(tr("%1: больше / меньше").arg(name));
    spin_->setAccessibleDescription(
        tr("Верхняя половина увеличивает значение, нижняя уменьшает. С клавиатуры "
           "то же делают стрелки вверх и вниз в поле «%1».")
            .arg(name));
}

ParameterCell* ParameterCell::cellOf(QObject* sender) {
    auto* cell = qobject_cast<ParameterCell*>(sender->parent());
    Q_ASSERT(cell);
    return cell;
}

void ParameterCell::step(StepDirection direction) {
    if (fixed_)
        return;
    const std::int32_t before = tag_;
    tag_ = StepCellValue(kind_, tag_, direction);
    edit_->setText(QString::fromStdString(FormatCellValue(kind_, tag_)));
    if (tag_ != before)
        emit valueChanged(tag_);
}

void ParameterCell::setValue(std::int32_t value) {
    if (fixed_)
        return;
    const std::int32_t before = tag_;
    tag_ = std::clamp<std::int32_t>(value, 0, 9999);
    edit_->setText(QString::fromStdString(FormatCellValue(kind_, tag_)));
    if (tag_ != before)
        emit valueChanged(tag_);
}

void ParameterCell::setFixed(bool fixed) {
    fixed_ = fixed;
    edit_->setReadOnly(fixed);
}

void ParameterCell::takeValueFromText() {
    // Should the text ever hold a non-digit, ParseCellText throws: the tag keeps its value and
    // the exception goes on to the application's error box; the text stays as it is.
    const std::int32_t value = ParseCellText(kind_, edit_->text().toStdString());
    if (value == tag_)
        return; // inside a step the tag already holds it
    tag_ = value;
    emit valueChanged(tag_);
}

bool ParameterCell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && (watched == edit_ || watched == spin_))
        return turnWheel(static_cast<QWheelEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool ParameterCell::turnWheel(QWheelEvent* event) {
    // A window greys a cell by disabling its edit and spin button, not the host.
    if (!edit_->isEnabled())
        return false;
    event->accept();
    // A notch is 120; finer wheels and touchpads send parts of it, gathered until they add up.
    constexpr int kNotch = 120;
    wheelDelta_ += event->angleDelta().y();
    while (wheelDelta_ >= kNotch) {
        wheelDelta_ -= kNotch;
        step(StepDirection::Up);
    }
    while (wheelDelta_ <= -kNotch) {
        wheelDelta_ += kNotch;
        step(StepDirection::Down);
    }
    return true;
}

void ParameterCell::arrowKey(int key) {
    // The modifiers are not looked at: Shift+Up steps as Up does.
    if (key == Qt::Key_Up)
        step(StepDirection::Up);
    else if (key == Qt::Key_Down)
        step(StepDirection::Down);
}

void ParameterCell::SBN01UpClick(QObject* sender) {
    cellOf(sender)->step(StepDirection::Up);
}

void ParameterCell::SBN01DownClick(QObject* sender) {
    cellOf(sender)->step(StepDirection::Down);
}

void ParameterCell::MEN02Change(MaskEdit* sender) {
    cellOf(sender)->takeValueFromText();
}

void ParameterCell::MEN01KeyDown(MaskEdit* sender, int& key, Qt::KeyboardModifiers) {
    cellOf(sender)->arrowKey(key);
}

void ParameterCell::CSpinButton7UpClick(QObject* sender) {
    cellOf(sender)->step(StepDirection::Up);
}

void ParameterCell::CSpinButton7DownClick(QObject* sender) {
    cellOf(sender)->step(StepDirection::Down);
}

void ParameterCell::MaskEdit7Change(MaskEdit* sender) {
    cellOf(sender)->takeValueFromText();
}

void ParameterCell::MaskEdit7KeyDown(MaskEdit* sender, int& key, Qt::KeyboardModifiers) {
    cellOf(sender)->arrowKey(key);
}

QString CellAccessibleDescription(CellKind kind) {
    return kind == CellKind::HundredthsCell
               ? ParameterCell::tr(
                     "Число от 0,00 до 99,99; стрелки вверх и вниз меняют значение на 0,10")
               : ParameterCell::tr(
                     "Целое число от 0 до 9999; стрелки вверх и вниз меняют значение на 1");
}

ParameterCell* MakeParameterCell(const CellDefinition& definition, QWidget* parent,
                                 QPoint position) {
    auto* cell =
        new ParameterCell(definition.kind, ParseCellText(definition.kind, definition.storedText),
                          QString::fromLatin1(definition.storedText), parent);
    cell->setObjectName(QLatin1String(definition.name));
    cell->edit()->setObjectName(QLatin1String(definition.editName));
    cell->spin()->setObjectName(QLatin1String(definition.spinName));
    cell->move(position);
    return cell;
}

} // namespace pop
