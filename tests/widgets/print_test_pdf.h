#pragma once

// Reads back what the print tests wrote into a PDF file: the pages in order
// with their paper size in points.  Qt writes each page object as plain text,
// so the file's dictionaries are enough.

#include "tests/support/command_output.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx::test {

inline std::vector<QSizeF> PdfPageSizes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    std::vector<QSizeF> pages;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        pages.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return pages;
}

// A printed picture: one landscape page, which pdfinfo calls A4.
inline void ExpectOneA4LandscapePage(const QString& fileName)
{
    const std::vector<QSizeF> pages = PdfPageSizes(fileName);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width(), pages[0].height());
    const std::string info = CommandOutput("pdfinfo '" + fileName.toStdString() + "'");
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
}

} // namespace zx::test
