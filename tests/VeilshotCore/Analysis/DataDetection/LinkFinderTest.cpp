#include "VeilshotCore/Analysis/DataDetection/LinkFinder.h"
#include "tests/VeilshotCore/Analysis/DataDetection/FoundTexts.h"

using namespace Qt::StringLiterals;

namespace Veilshot {
namespace {

/// Where the links lead, which is what the line says with something in front at most.
Texts urlsIn(const char* utf8) {
    const QString line = QString::fromUtf8(utf8);
    Texts urls;
    for (const DataMatch& match : LinkFinder().find(line)) {
        const QString text = line.mid(match.range.location, match.range.length);
        EXPECT_THAT((QStringList{text, u"http://"_s + text, u"mailto:"_s + text}),
                    testing::Contains(match.url));
        urls.push_back(match.url.toStdString());
    }
    return urls;
}

TEST(LinkFinder, FindsAddressesWithoutThePunctuationAroundThem) {
    const std::pair<const char*, Texts> rows[] = {
        {"See https://en.wikipedia.org/wiki/Foo_(bar).", {"https://en.wikipedia.org/wiki/Foo_(bar)"}},
        {"(https://example.com/a)", {"https://example.com/a"}},
        {"“www.example.com”", {"http://www.example.com"}},
        {"https://example.com, http://127.0.0.1:3000/", {"https://example.com", "http://127.0.0.1:3000/"}},
        {"Book tid på klinik.dk/tider.", {"http://klinik.dk/tider"}},
        {"localhost.example.com:8080", {"http://localhost.example.com:8080"}},
        {"rødgrød.dk", {"http://rødgrød.dk"}},
        {"EXAMPLE.COM", {"http://EXAMPLE.COM"}},
        {"docs.rs/regex but not docs.rs", {"http://docs.rs/regex"}},
        {"postgres://app:pass@db.internal:5432/shop", {"postgres://app:pass@db.internal:5432/shop"}},
        {"mailto:hello@example.com", {"mailto:hello@example.com"}},
        {"(o'connor@sub.example.co.uk).", {"mailto:o'connor@sub.example.co.uk"}},
        {"example.com, jane@example.com", {"http://example.com", "mailto:jane@example.com"}},
        {"https://example.com/u/jane@example.com/keys", {"https://example.com/u/jane@example.com/keys"}},
    };
    for (const auto& [line, urls] : rows)
        EXPECT_EQ(urlsIn(line), urls) << line;
}

TEST(LinkFinder, LeavesFileNamesAbbreviationsAndCodeAlone) {
    expectNothingFound<LinkFinder>(
        {"README.md", "run.sh",     "Main.java",  "archive.tar.gz",    "index.html",
         "self.top",  "foo.com(",   "a.name_b",   "Mr.Smith",          "sentence.Next one",
         "f.eks.",    "Reg.no: 12", "bl.a. m.m.", "e.g. this",         "U.S.A.",
         "10.30.dk",  "v1.2.3",     "user@host",  "https://",          "www.example",
         "@handle",   "Yes/No",     "10.0.0.1",   "C:\\temp\\file.txt"});
}

} // namespace
} // namespace Veilshot
