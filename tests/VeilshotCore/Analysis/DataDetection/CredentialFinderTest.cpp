#include "VeilshotCore/Analysis/DataDetection/CredentialFinder.h"
#include "tests/VeilshotCore/Analysis/DataDetection/FoundTexts.h"

namespace Veilshot {
namespace {

TEST(CredentialFinder, FindsKeysAndWhatALabelSaysToBeSecret) {
    expectFound<CredentialFinder>(
        {"AWS_ACCESS_KEY_ID=[AKIAQ4RTZ7WMEXAMPLE2]", "😀 AWS_SECRET_ACCESS_KEY=[hT9x/Q2mRk0bWv+LpE7s]",
         "jwt [eyJhbGciOiJIUzI1NiJ9.eyJzdWIi0.kQ3vXv0mTn2s] refused", "Password\t[Kestrel_2338]",
         "Midlertidig adgangskode\t[Plover-Gate-90]",
         "\"password\": \"[Tr0ub4dor]\", \"pin_code\": \"[x7Lq93]\"",
         "Your password is [Heron!Lake_4471], change it", "Auth-kode: [qK7-vVe2-9Lm#Tz]",
         "elm_sid=[s%3AONQCLH2nhFOit2hziwnteJm1]; Path=/", "Password\t[Marble 0290]"});
    expectFound<CredentialFinder>(
        {"[Tf9#vLq2-Wren-0Zs81k]", "backup codes: [8f3k-29dm, 9k2l-3xpq] and",
         "login is exportfix with [Marigold!7726] until", "Or [4F7K-9QTX-2MBD]", "support PIN\t[60418]",
         "login [9shxf25a-gd0xzse0ele3- sn3heun1f5h8fxfp] is", "Bearer [c9595411f28b2939@c8a466acbeaf47a] ok",
         "// [gph_N85inApJBAbCi2Eqnpcv6KXLZ£bTIPVy2Xve]",
         "jwt [eyJ_hbGci0iJI9,eyJzdWl iy@iLYyzSvQ . 1 lmHcRVCbAG1n] refused",
         "Enter [bqn80mzl98003248] until midnight"});
    expectFound<CredentialFinder>(
        {"Wi-Fi password\t[correct horse battery staple]", "Password\t[tundra! Copper -92-lilac]",
         "glass, password [tundra! Copper -92-lilac] , changed", "PUK code\t[8812 0447]",
         "Recovery codes\t[8f3k-29dm]", "[482 913] is your login code", "and [Tangerine-Sleigh-58].Plan:",
         "Kode til døren er [4471]", "SMTP_PASS='[one two-Buckle 9!]’", "curl -u ops:[Gr4vel-Spoon] https",
         "Key box code [3 9 1 7], by", "Kode til kortet er [Vinter-6628], og", "[m4ub-e9xk]",
         "Wi-Fi voucher [heron-4K2P-77].", "[JBSW Y3DP EHPK 3PXP]", "Enter [482913] to sign in",
         "Security answer\t[mustard Kadett]", "the password is [heron-lake-otter] ok", "kode: [Solsort-88]"});
    expectFound<CredentialFinder>(
        {"Passphrase\t[green lantern river 27]", "[Plover-9-Beacon_21]", "[kT7#heather!Delta]",
         "shop/client-secret\t[WQEFhDyK407L~fYsTMpYnRYD0bj.X7V3]", "[wqk-c4w4c6-2capc3cvw2-avi9%ena]",
         "Midlertidig kode til VPN [Rk4-pq77-Lm]", "Key[heather-kettle-482] hangs", "[4-0-7-9]",
         "Afhentningskode [620814]", "Safe combination\t[14-32-08]", "First pet\t[Biscuit]",
         "Adgangskode til wifi: [Solsikke99]", "Koden er [2-2-4-1]", "SSH passphrase\t[maple syrup on rye]",
         "Use code [4471] at the gate", "maps = [mk_live 9fQz37LrTnOcXw2Bv]"});
}

TEST(CredentialFinder, LeavesWordsNamesOfFilesAndCodeAlone) {
    expectNothingFound<CredentialFinder>(
        {"password: required", "Password\tChange", "user=x method=password took 12ms",
         "token rotation every 90 days", "const token = getToken2();", "using Token = NameToken::LetterCase;",
         "apiKey: process.env.API_KEY2", "mapping = self.mapping3", "Screenshot_20250314-092251.png",
         "node_modules/@types/react-dom/18.2.7/index.d.ts", "x86_64-linux-gnu-gcc12-release",
         "KX-2290-71 BT-0017-88", "$ grep token ~/.netrc"});
    expectNothingFound<CredentialFinder>(
        {"Password\tChanged 2024", "secret = match2.groups[0];", "PIN code required", "2025-2026-2027",
         "is_valid_username2", "activation codes high-quality", "Password\tTwo-factor authentication",
         "Tokens\t512", "Password\tlast changed 3 months ago", "password reset - 2 hours",
         "password is case-sensitive", "password changed! Please log in 2024", "trace-0316"});
    expectNothingFound<CredentialFinder>(
        {"Port: 8080", "HTTP-kode 404", "Passwords\t1280", "Network key\tWPA2-PSK", "Token\trefresh 3600",
         "The code for this is step2.js", "Sheet-Layer-12", "Password\tlast changed day 12", "host-name-12",
         "Key features 12", "Code for order AB-C12", "12-0-4", "Password\tclick to reveal it",
         "Use code 4471 in the report"});
}

} // namespace
} // namespace Veilshot
