#include "GalleryPage.h"

#include <algorithm>

namespace gallery {

std::vector<PageInfo> &pageRegistry()
{
    static std::vector<PageInfo> pages;
    return pages;
}

PageRegistration::PageRegistration(const QString &id, const QString &title,
                                   std::function<QWidget *()> create)
{
    auto &pages = pageRegistry();
    pages.push_back({id, title, std::move(create)});
    std::sort(pages.begin(), pages.end(),
              [](const PageInfo &a, const PageInfo &b) { return a.Id < b.Id; });
}

} // namespace gallery
