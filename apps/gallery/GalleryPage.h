#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace gallery {

// One page of the gallery: an id used as the PNG file name, a title for the page list and
// a factory for its widget.
struct PageInfo
{
    QString Id;
    QString Title;
    std::function<QWidget *()> Create;
};

std::vector<PageInfo> &pageRegistry();

struct PageRegistration
{
    PageRegistration(const QString &id, const QString &title, std::function<QWidget *()> create);
};

} // namespace gallery

// Registers a page class with the gallery from its own source file.
#define GALLERY_PAGE(Class, Id, Title)                                                             \
    static const gallery::PageRegistration Class##Registration(                                    \
        QStringLiteral(Id), QStringLiteral(Title), [] { return new Class(); })
