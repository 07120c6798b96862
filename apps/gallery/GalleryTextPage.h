#pragma once

#include <QWidget>

class QVBoxLayout;

namespace gallery {

// A gallery page of a text at the top and, below it, a widget that takes the rest.
class GalleryTextPage : public QWidget
{
public:
    explicit GalleryTextPage(const QString &Text);

protected:
    // Content fills the page below the text; the page owns it.
    void SetContent(QWidget *Content);

private:
    QVBoxLayout *FLayout;
};

} // namespace gallery
