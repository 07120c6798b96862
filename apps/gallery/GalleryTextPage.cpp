#include "GalleryTextPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gallery {

GalleryTextPage::GalleryTextPage(const QString &Text) : FLayout(new QVBoxLayout(this))
{
    auto *label = new QLabel(Text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FLayout->addWidget(label);
}

void GalleryTextPage::SetContent(QWidget *Content)
{
    FLayout->addWidget(Content, 1);
}

} // namespace gallery
