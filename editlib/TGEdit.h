#pragma once

#include "LxEditlibExport.h"

#include <QLineEdit>
#include <QString>

class QMenu;

namespace lx {

// A one-line edit box that never holds a character of its Filter. A refused character that the
// user types is dropped with a beep; text pasted (keyboard or context menu) or dropped in loses
// its refused characters, with one beep; text set by the program loses them silently (see
// setText). Every other way in (input methods, QLineEdit's own slots) is cleaned silently too.
class LX_EDITLIB_EXPORT TGEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TGEdit(QWidget *Parent = nullptr);

    // The characters the edit refuses, in any order; empty refuses none. Setting it removes
    // the newly refused characters from the text at once.
    QString Filter() const { return FFilter; }
    void SetFilter(const QString &Value);

    bool IsRefused(QChar Character) const { return FFilter.contains(Character); }
    // Text with every refused character taken out.
    QString Filtered(const QString &Text) const;

public Q_SLOTS:
    // Shows Text without its refused characters and without a beep: a program that sets the
    // text gets no user feedback, only the clean text. QLineEdit's setText, reached through a
    // QLineEdit pointer, does the same.
    void setText(const QString &Text);
    // Pastes the clipboard's text without its refused characters, with a beep if it had any;
    // undo takes the paste back.
    void PasteFiltered();

Q_SIGNALS:
    // The user tried to put in Text, of which the edit refused Refused.
    void CharactersRefused(const QString &Refused);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    // The sound of a refusal; the application's beep.
    virtual void Beep();

private:
    // The characters of Text that the edit refuses, in order.
    QString RefusedIn(const QString &Text) const;
    void Refuse(const QString &Refused);
    void RemoveRefusedFromText();
    void StartUndoStep();
    static QAction *PasteAction(const QMenu *Menu);

    QString FFilter;
};

} // namespace lx
