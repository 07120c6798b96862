#include "TGEdit.h"

#include "TGEditValidator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace lx {

TGEdit::TGEdit(QWidget *Parent) : QLineEdit(Parent)
{
    // Every change of the text passes the validator, also QLineEdit's setText, which is not
    // virtual; it keeps the text clean where the user paths below do not reach.
    setValidator(new TGEditValidator(this));
}

void TGEdit::SetFilter(const QString &Value)
{
    if (Value == FFilter)
        return;
    FFilter = Value;
    RemoveRefusedFromText();
}

QString TGEdit::Filtered(const QString &Text) const
{
    QString kept;
    kept.reserve(Text.size());
    for (const QChar character : Text)
        if (!IsRefused(character))
            kept.append(character);
    return kept;
}

void TGEdit::setText(const QString &Text)
{
    QLineEdit::setText(Filtered(Text));
}

QString TGEdit::RefusedIn(const QString &Text) const
{
    QString refused;
    for (const QChar character : Text)
        if (IsRefused(character))
            refused.append(character);
    return refused;
}

void TGEdit::PasteFiltered()
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    const QString refused = RefusedIn(pasted);
    if (!refused.isEmpty())
        Refuse(refused);
    const QString kept = Filtered(pasted);
    if (kept.isEmpty())
        return;
    StartUndoStep();
    insert(kept);
    StartUndoStep();
}

void TGEdit::StartUndoStep()
{
    // QLineEdit closes the undo step under way whenever the cursor moves; moving it one place
    // and back, keeping the selection, makes the paste an undo step of its own.
    const int length = text().size();
    if (length == 0)
        return;
    const int cursor = cursorPosition();
    const int selectionLength = hasSelectedText() ? int(selectedText().size()) : 0;
    const int start = selectionLength > 0 ? selectionStart() : cursor;
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    if (selectionLength == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + selectionLength, -selectionLength);
    else
        setSelection(start, selectionLength);
}

void TGEdit::keyPressEvent(QKeyEvent *Event)
{
    if (Event == QKeySequence::Paste && !isReadOnly()) {
        Event->accept();
        PasteFiltered();
        return;
    }
    const QString refused = RefusedIn(Event->text());
    if (refused.isEmpty()) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    Event->accept();
    Refuse(refused);
}

void TGEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = PasteAction(menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &TGEdit::PasteFiltered);
    }
    menu->popup(Event->globalPos());
}

QAction *TGEdit::PasteAction(const QMenu *Menu)
{
    // QLineEdit's menu names its actions by their captions, the shortcut after a tab.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : Menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    return nullptr;
}

void TGEdit::dropEvent(QDropEvent *Event)
{
    // The validator takes the refused characters out of the dropped text.
    if (!isReadOnly() && Event->mimeData()->hasText()) {
        const QString refused = RefusedIn(Event->mimeData()->text());
        if (!refused.isEmpty())
            Refuse(refused);
    }
    QLineEdit::dropEvent(Event);
}

void TGEdit::Beep()
{
    QApplication::beep();
}

void TGEdit::Refuse(const QString &Refused)
{
    Beep();
    Q_EMIT CharactersRefused(Refused);
}

void TGEdit::RemoveRefusedFromText()
{
    const QString current = text();
    const QString kept = Filtered(current);
    if (kept != current)
        QLineEdit::setText(kept);
}

} // namespace lx
