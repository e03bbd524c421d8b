#include "VeilshotCore/Analysis/DataDetection/LinkFinder.h"
#include "tests/VeilshotCore/Analysis/DataDetection/TextsOfRanges.h"

#include <gmock/gmock.h>

namespace Veilshot {
namespace {

struct Link {
    std::string text;
    std::string url;

    friend bool operator==(const Link&, const Link&) = default;
    friend void PrintTo(const Link& link, std::ostream* out) { *out << link.text << " -> " << link.url; }
};

std::vector<Link> linksIn(const std::string& utf8) {
    const QString line = QString::fromStdString(utf8);
    std::vector<Link> links;
    for (const DataMatch& match : LinkFinder().find(line)) {
        EXPECT_EQ(match.type, DataMatch::Type::link);
        links.push_back({textsOf(line, {match.range}).front(), match.url.toStdString()});
    }
    return links;
}

TEST(LinkFinder, FindsAddressesWithoutThePunctuationAroundThem) {
    struct Row {
        const char* line;
        std::vector<Link> links;
    };
    const Row rows[] = {
        {"See https://en.wikipedia.org/wiki/Foo_(bar).",
         {{"https://en.wikipedia.org/wiki/Foo_(bar)", "https://en.wikipedia.org/wiki/Foo_(bar)"}}},
        {"(https://example.com/a)", {{"https://example.com/a", "https://example.com/a"}}},
        {"“www.example.com”", {{"www.example.com", "http://www.example.com"}}},
        {"https://example.com, http://127.0.0.1:3000/",
         {{"https://example.com", "https://example.com"},
          {"http://127.0.0.1:3000/", "http://127.0.0.1:3000/"}}},
        {"Book tid på klinik.dk/tider.", {{"klinik.dk/tider", "http://klinik.dk/tider"}}},
        {"localhost.example.com:8080", {{"localhost.example.com:8080", "http://localhost.example.com:8080"}}},
        {"rødgrød.dk", {{"rødgrød.dk", "http://rødgrød.dk"}}},
        {"EXAMPLE.COM", {{"EXAMPLE.COM", "http://EXAMPLE.COM"}}},
        {"docs.rs/regex but not docs.rs", {{"docs.rs/regex", "http://docs.rs/regex"}}},
        {"postgres://app:pass@db.internal:5432/shop",
         {{"postgres://app:pass@db.internal:5432/shop", "postgres://app:pass@db.internal:5432/shop"}}},
        {"mailto:hello@example.com", {{"hello@example.com", "mailto:hello@example.com"}}},
        {"(o'connor@sub.example.co.uk).",
         {{"o'connor@sub.example.co.uk", "mailto:o'connor@sub.example.co.uk"}}},
        {"example.com, jane@example.com",
         {{"example.com", "http://example.com"}, {"jane@example.com", "mailto:jane@example.com"}}},
        {"https://example.com/u/jane@example.com/keys",
         {{"https://example.com/u/jane@example.com/keys", "https://example.com/u/jane@example.com/keys"}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(linksIn(row.line), row.links) << row.line;
}

TEST(LinkFinder, LeavesFileNamesAbbreviationsAndCodeAlone) {
    for (const char* line :
         {"README.md", "run.sh",     "Main.java",  "archive.tar.gz",    "index.html",
          "self.top",  "foo.com(",   "a.name_b",   "Mr.Smith",          "sentence.Next one",
          "f.eks.",    "Reg.no: 12", "bl.a. m.m.", "e.g. this",         "U.S.A.",
          "10.30.dk",  "v1.2.3",     "user@host",  "https://",          "www.example",
          "@handle",   "Yes/No",     "10.0.0.1",   "C:\\temp\\file.txt"})
        EXPECT_EQ(linksIn(line), std::vector<Link>{}) << line;
}

} // namespace
} // namespace Veilshot
