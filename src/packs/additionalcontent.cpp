/*
 * Turns JSON into typed content packages and back, and checks the file names, links and images
 * that come with them. Two reading paths exist: the from_json overloads and getText/getInt read
 * the stored form and throw JSON errors, while readAnswerPackage and its helpers read an answer
 * and throw ContentError through refuse. decodeUpgradeRequestPack joins the two by turning JSON
 * errors into ContentError. decodeCardType works on a card type's JSON plus a map of file bytes
 * keyed by the names found in that JSON. checkContentImage throws nothing for a bad image; it
 * returns the reason, or nothing when the header passes.
 */
#include "packs/additionalcontent.h"

#include "backend/payloadreader.h"
#include "base/optionaltext.h"

#include <QRegularExpression>
#include <QUrl>

namespace zorv::packs {

using nlohmann::json;

namespace {

// Never returns, so code after a failed check may rely on what the check proved, such as
// dereferencing *code in readSBC.
[[noreturn]] void refuse(const std::string& message) {
    throw ContentError(message);
}

std::string keyContext(const char* what, const char* key) {
    return std::string(what) + ": \"" + key + "\"";
}

// Stored forms: only set fields are written.
void putText(json& j, const char* key, const std::optional<QString>& v) {
    if (v) j[key] = v->toStdString();
}
// A set zero is written like any other number, so 0 and unset stay distinct through a round trip.
void putInt(json& j, const char* key, const std::optional<std::int64_t>& v) {
    if (v) j[key] = *v;
}

// Stored forms: a value of the wrong type throws the JSON type error their readers refuse on.
template <typename T> T storedField(const json& j, T value, const backend::PayloadReader& in) {
    // The value argument is evaluated before this body runs, so the reader has already recorded
    // any fault of that read.
    if (!in.ok()) throw json::type_error::create(302, in.fault(), &j);
    return value;
}
std::optional<QString> getText(const json& j, const char* key) {
    backend::PayloadReader in(j);
    return storedField(j, base::optionalText(in.maybeText(key)), in);
}
std::optional<std::int64_t> getInt(const json& j, const char* key) {
    backend::PayloadReader in(j);
    return storedField(j, in.maybeInteger(key), in);
}

// Answer readers. "lenient" keys count as absent when their type is wrong; "strict" keys refuse,
// naming the key.
constexpr backend::ReadRules kLenient{.wrongTypeIsAbsent = true};
std::optional<QString> lenientText(const json& j, const char* key) {
    return base::optionalText(backend::PayloadReader(j, kLenient).maybeText(key));
}
std::optional<std::int64_t> lenientInt(const json& j, const char* key) {
    return backend::PayloadReader(j, kLenient).maybeInteger(key);
}
// Must follow the read, since the reader has no fault to report until the key has been looked at.
void refuseUnread(const backend::PayloadReader& in, const char* what) {
    if (!in.ok()) refuse(std::string("In ") + what + ": " + in.fault());
}
std::optional<QString> strictText(const json& j, const char* key, const char* what) {
    backend::PayloadReader in(j);
    auto text = base::optionalText(in.maybeText(key));
    refuseUnread(in, what);
    return text;
}
std::optional<std::int64_t> strictInt(const json& j, const char* key, const char* what) {
    backend::PayloadReader in(j);
    const auto value = in.maybeInteger(key);
    refuseUnread(in, what);
    return value;
}
// Returns a pointer rather than a copy, so j has to outlive its use. Null leaves the caller's
// field unset, while an empty list is not null and gives a set but empty field. Elements are
// checked here to be objects, which lets callers look up keys in them directly.
const json* strictList(const json& j, const char* key, const char* what) {
    backend::PayloadReader in(j);
    const json* list = in.maybeList(key);
    refuseUnread(in, what);
    if (list)
        for (const json& e : *list)
            if (!e.is_object()) refuse("Not a list of objects in " + keyContext(what, key));
    return list;
}

// Reads one challenge strictly: a wrongly typed field refuses the whole challenge, an absent one
// stays unset. With readChildren false the key "childrenSBCs" is not looked at, so even a
// malformed value there passes unnoticed. This limits answers to one level of nesting.
AdditionalSBC readSBC(const json& j, bool readChildren) {
    if (!j.is_object()) refuse("A challenge is no object");
    AdditionalSBC s;
    const auto code = strictText(j, "code", "challenge");
    if (!code || code->isEmpty()) refuse("A challenge without \"code\"");
    s.code = *code;
    const char* w = "challenge";
    s.name = strictText(j, "name", w);
    s.sbcSubType = strictText(j, "sbcSubType", w);
    s.minRating = strictInt(j, "minRating", w);
    s.minChemistry = strictInt(j, "minChemistry", w);
    s.pack = strictText(j, "pack", w);
    s.cardId = strictInt(j, "cardId", w);
    s.sbcChildType = strictText(j, "sbcChildType", w);
    s.nationId = strictInt(j, "nationId", w);
    s.minPlayersNation = strictInt(j, "minPlayersNation", w);
    s.clubId = strictInt(j, "clubId", w);
    s.minPlayersClub = strictInt(j, "minPlayersClub", w);
    s.leaguedId = strictInt(j, "leaguedId", w);
    s.minPlayersLeague = strictInt(j, "minPlayersLeague", w);
    s.minPlayersTotw = strictInt(j, "minPlayersTotw", w);
    s.minChemistryPerPlayer = strictInt(j, "minChemistryPerPlayer", w);
    if (readChildren) {
        if (const json* children = strictList(j, "childrenSBCs", w)) {
            std::vector<AdditionalSBC> list;
            for (const json& c : *children)
                list.push_back(readSBC(c, false)); // a child's own children are not read
            s.childrenSBCs = std::move(list);
        }
    }
    return s;
}

} // namespace

void to_json(json& j, const AdditionalSBC& s) {
    j = json::object();
    j["code"] = s.code.toStdString();
    putText(j, "name", s.name);
    putText(j, "sbcSubType", s.sbcSubType);
    putInt(j, "minRating", s.minRating);
    putInt(j, "minChemistry", s.minChemistry);
    putText(j, "pack", s.pack);
    putInt(j, "cardId", s.cardId);
    putText(j, "sbcChildType", s.sbcChildType);
    putInt(j, "nationId", s.nationId);
    putInt(j, "minPlayersNation", s.minPlayersNation);
    putInt(j, "clubId", s.clubId);
    putInt(j, "minPlayersClub", s.minPlayersClub);
    putInt(j, "leaguedId", s.leaguedId);
    putInt(j, "minPlayersLeague", s.minPlayersLeague);
    putInt(j, "minPlayersTotw", s.minPlayersTotw);
    putInt(j, "minChemistryPerPlayer", s.minChemistryPerPlayer);
    if (s.childrenSBCs) j["childrenSBCs"] = *s.childrenSBCs;
}

// Unlike readSBC, a missing code becomes an empty string here instead of a refusal. Children are
// read through this same function, so stored challenges may nest deeper than one level.
void from_json(const json& j, AdditionalSBC& s) {
    // Clears whatever the target held; childrenSBCs is assigned only when present, so old children
    // would otherwise survive.
    s = AdditionalSBC{};
    s.code = getText(j, "code").value_or(QString());
    s.name = getText(j, "name");
    s.sbcSubType = getText(j, "sbcSubType");
    s.minRating = getInt(j, "minRating");
    s.minChemistry = getInt(j, "minChemistry");
    s.pack = getText(j, "pack");
    s.cardId = getInt(j, "cardId");
    s.sbcChildType = getText(j, "sbcChildType");
    s.nationId = getInt(j, "nationId");
    s.minPlayersNation = getInt(j, "minPlayersNation");
    s.clubId = getInt(j, "clubId");
    s.minPlayersClub = getInt(j, "minPlayersClub");
    s.leaguedId = getInt(j, "leaguedId");
    s.minPlayersLeague = getInt(j, "minPlayersLeague");
    s.minPlayersTotw = getInt(j, "minPlayersTotw");
    s.minChemistryPerPlayer = getInt(j, "minChemistryPerPlayer");
    // An explicit null counts as absent. A value that is neither null nor an array makes get throw
    // a JSON type error.
    if (const auto it = j.find("childrenSBCs"); it != j.end() && !it->is_null())
        s.childrenSBCs = it->get<std::vector<AdditionalSBC>>();
}

void to_json(json& j, const AdditionalObjective& o) {
    j = json::object();
    j["code"] = o.code.toStdString();
    putText(j, "name", o.name);
    putText(j, "desc", o.desc);
    putText(j, "pack", o.pack);
    putInt(j, "cardId", o.cardId);
    putText(j, "type", o.type);
    putInt(j, "xp", o.xp);
    putInt(j, "count", o.count);
}

void from_json(const json& j, AdditionalObjective& o) {
    o = AdditionalObjective{};
    o.code = getText(j, "code").value_or(QString());
    o.name = getText(j, "name");
    o.desc = getText(j, "desc");
    o.pack = getText(j, "pack");
    o.cardId = getInt(j, "cardId");
    o.type = getText(j, "type");
    o.xp = getInt(j, "xp");
    o.count = getInt(j, "count");
}

// No field is required when writing: a pack with nothing set becomes an empty object. The lists go
// through the to_json overloads above, and evos is copied as the raw JSON it is held in.
void to_json(json& j, const UpgradeRequestPack& p) {
    j = json::object();
    putInt(j, "version", p.version);
    putText(j, "players", p.players);
    putText(j, "caption", p.caption);
    if (p.informs) j["informs"] = *p.informs;
    if (p.sbcs) j["sbcs"] = *p.sbcs;
    putInt(j, "seasonNum", p.seasonNum);
    if (p.objs) j["objs"] = *p.objs;
    putText(j, "messageImg", p.messageImg);
    putText(j, "messageLink", p.messageLink);
    if (p.evos) j["evos"] = *p.evos;
}

void from_json(const json& j, UpgradeRequestPack& p) {
    p = UpgradeRequestPack{};
    // Thrown as a JSON error, not a ContentError, so that decodeUpgradeRequestPack converts it
    // along with all other parse and type errors.
    if (!j.is_object()) throw json::type_error::create(302, "a package is no object", &j);
    p.version = getInt(j, "version");
    p.players = getText(j, "players");
    p.caption = getText(j, "caption");
    if (const auto it = j.find("informs"); it != j.end() && !it->is_null())
        p.informs = it->get<std::vector<std::int64_t>>();
    if (const auto it = j.find("sbcs"); it != j.end() && !it->is_null())
        p.sbcs = it->get<std::vector<AdditionalSBC>>();
    p.seasonNum = getInt(j, "seasonNum");
    if (const auto it = j.find("objs"); it != j.end() && !it->is_null())
        p.objs = it->get<std::vector<AdditionalObjective>>();
    p.messageImg = getText(j, "messageImg");
    p.messageLink = getText(j, "messageLink");
    if (const auto it = j.find("evos"); it != j.end() && !it->is_null()) p.evos = *it;
}

QByteArray encodeUpgradeRequestPack(const UpgradeRequestPack& pack) {
    return QByteArray::fromStdString(json(pack).dump());
}

// Syntax errors from parse and type errors from the from_json overloads share the base
// json::exception, so this one handler covers both and keeps the library's message.
UpgradeRequestPack decodeUpgradeRequestPack(const QByteArray& text) {
    try {
        return json::parse(text.toStdString()).get<UpgradeRequestPack>();
    } catch (const json::exception& e) {
        throw ContentError(e.what());
    }
}

AdditionalSBC decodeAdditionalSBC(const json& sbc) {
    return readSBC(sbc, false);
}

// Only the code is required and must not be empty. The other fields may be absent, but a wrong
// type in one of them refuses the group.
AdditionalObjective decodeAdditionalObjective(const json& j) {
    if (!j.is_object()) refuse("An objective group is no object");
    AdditionalObjective o;
    const char* w = "objective group";
    const auto code = strictText(j, "code", w);
    if (!code || code->isEmpty()) refuse("An objective group without \"code\"");
    o.code = *code;
    o.name = strictText(j, "name", w);
    o.desc = strictText(j, "desc", w);
    o.pack = strictText(j, "pack", w);
    o.cardId = strictInt(j, "cardId", w);
    o.type = strictText(j, "type", w);
    o.xp = strictInt(j, "xp", w);
    o.count = strictInt(j, "count", w);
    return o;
}

// Builds the package or throws; a half-read one is never returned. The message image and link go
// into the AnswerPackage itself, and those of the inner pack stay unset here.
AnswerPackage readAnswerPackage(const json& j) {
    if (!j.is_object()) refuse("A package is no object");
    AnswerPackage a;
    UpgradeRequestPack& p = a.pack;
    p.version = lenientInt(j, "version");
    // The lenient read has already turned a wrongly typed version into an absent one, so a missing
    // version and a text version end in the same refusal.
    if (!p.version) refuse("A package without an integer \"version\"");
    p.players = lenientText(j, "players");
    p.caption = lenientText(j, "caption");
    {
        const auto it = j.find("informs");
        // The list must be there but may be empty; unlike the lenient fields, one element that is
        // not an integer refuses the package.
        if (it == j.end() || !it->is_array()) refuse("A package without a list \"informs\"");
        std::vector<std::int64_t> informs;
        for (const json& id : *it) {
            if (!id.is_number_integer()) refuse("A card id in \"informs\" is no integer");
            informs.push_back(id.get<std::int64_t>());
        }
        p.informs = std::move(informs);
    }
    p.seasonNum = lenientInt(j, "seasonNum");
    if (const auto it = j.find("cardType"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) refuse("\"cardType\" is no object");
        // The card type is kept as raw JSON, the form decodeCardType takes. Here only its two file
        // names and its code are checked.
        a.cardType = *it;
        a.bigCardFileName = lenientText(*it, "bigCardFileName");
        a.miniCardFileName = lenientText(*it, "miniCardFileName");
        // Has to come before the loop below, which dereferences both names.
        if (!a.bigCardFileName || !a.miniCardFileName || a.bigCardFileName->isEmpty() ||
            a.miniCardFileName->isEmpty()) {
            refuse("Empty bigCardFileName or miniCardFileName");
        }
        for (const QString& name : {*a.bigCardFileName, *a.miniCardFileName})
            if (!isSafeContentFileName(name)) refuse("Unsafe file name: " + name.toStdString());
        if (lenientText(*it, "code").value_or(QString()).isEmpty()) refuse("\"cardType\" without \"code\"");
    }
    a.messageImg = strictText(j, "messageImg", "package");
    if (a.messageImg && !isSafeContentFileName(*a.messageImg))
        refuse("Unsafe file name: " + a.messageImg->toStdString());
    a.messageLink = lenientText(j, "messageLink");
    // An empty link means no link. Without this reset it would reach isSafeContentLink, fail for
    // want of a scheme and refuse the whole package.
    if (a.messageLink && a.messageLink->isEmpty()) a.messageLink.reset();
    if (a.messageLink && !isSafeContentLink(*a.messageLink))
        refuse("Unsafe message link: " + a.messageLink->toStdString());
    if (const json* list = strictList(j, "sbcs", "package")) {
        std::vector<AdditionalSBC> sbcs;
        for (const json& s : *list)
            sbcs.push_back(readSBC(s, true));
        p.sbcs = std::move(sbcs);
    }
    if (const json* list = strictList(j, "objs", "package")) {
        std::vector<AdditionalObjective> objs;
        for (const json& o : *list)
            objs.push_back(decodeAdditionalObjective(o));
        p.objs = std::move(objs);
    }
    if (const json* list = strictList(j, "evos", "package")) {
        // Evolutions stay raw JSON, with just the id checked. strictList has ensured that each
        // element is an object, and contains must come first because operator[] on a const object
        // requires the key to exist.
        for (const json& e : *list)
            if (!e.contains("id") || !e["id"].is_number_integer())
                refuse("An evolution without an integer \"id\"");
        p.evos = *list;
    }
    return a;
}

// Colours and texts are optional and a wrong type leaves them unset, but both image files must be
// in the map, or the card type is refused.
cards::AdditionalCardType decodeCardType(const json& j, const std::map<QString, QByteArray>& files) {
    cards::AdditionalCardType d;
    d.code = lenientText(j, "code");
    d.name = lenientText(j, "name");
    d.nameColor = lenientText(j, "nameColor");
    d.overallAndPositionColor = lenientText(j, "overallAndPositionColor");
    d.propertiesColor = lenientText(j, "propertiesColor");
    d.sbPositionColor = lenientText(j, "sbPositionColor");
    d.bannerColor = lenientText(j, "bannerColor");
    d.textColorBanner = lenientText(j, "textColorBanner");
    if (const auto it = j.find("dynamic"); it != j.end() && it->is_boolean()) d.dynamic = it->get<bool>();
    if (const auto it = j.find("konfettiColors"); it != j.end() && it->is_array()) {
        QStringList colors;
        // Entries that are not strings are dropped singly, so a list of "red", 5, "blue" gives two
        // colours. A list with no strings still sets the field, to an empty list.
        for (const json& c : *it)
            if (c.is_string()) colors.append(QString::fromStdString(c.get<std::string>()));
        d.konfettiColors = colors;
    }
    for (const char* key : {"bigCardFileName", "miniCardFileName"}) {
        // A missing name becomes an empty one and is then looked up like any other, so it normally
        // ends in the refusal below.
        const QString name = lenientText(j, key).value_or(QString());
        const auto file = files.find(name);
        if (file == files.end()) refuse("Brak pliku w download: " + name.toStdString());
        (std::string_view(key) == "bigCardFileName" ? d.bigCard : d.miniCard) = file->second;
    }
    return d;
}

// The pattern admits no slash or backslash and wants an ASCII letter or digit first, so "../a" and
// ".a" both fail. It would still pass "a..b", which the second test rejects.
bool isSafeContentFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

// Accepts absolute https links with a host and without user information. QUrl lowercases the
// scheme, so its case in the text does not matter; a relative link has no scheme and fails.
bool isSafeContentLink(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

namespace {

// The caller must make sure that at + 3 is inside the array. Each byte goes through uint8_t first,
// because a signed char of 0x80 or more would otherwise extend its sign over the higher bytes. For
// example 00 00 02 58 gives 600.
std::uint32_t bigEndian32(const QByteArray& b, int at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// Walks the JPEG segments until a frame header gives the size, returned as width, then height.
// Nothing is returned when a segment does not start with 0xFF, a length is impossible or the data
// ends first.
std::optional<std::pair<std::uint32_t, std::uint32_t>> jpegSize(const QByteArray& b) {
    // Skips the two-byte start marker, which checkContentImage has already matched.
    int i = 2;
    // The furthest byte read below is i + 8, so this bound covers every access in the loop.
    while (i + 9 < b.size()) {
        if (std::uint8_t(b[i]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = std::uint8_t(b[i + 1]);
        const int length = (std::uint8_t(b[i + 2]) << 8) | std::uint8_t(b[i + 3]);
        // The length field counts its own two bytes, so a smaller value cannot be valid.
        if (length < 2) return std::nullopt;
        // Markers C0 to CF open a frame, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditioning), whose bytes would be misread as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Offset i + 4 holds the sample precision; the height comes before the width in the
            // file.
            const std::uint32_t h = (std::uint8_t(b[i + 5]) << 8) | std::uint8_t(b[i + 6]);
            const std::uint32_t w = (std::uint8_t(b[i + 7]) << 8) | std::uint8_t(b[i + 8]);
            return std::pair{w, h};
        }
        // The two marker bytes are not part of the length: a segment at 2 with length 16 puts the
        // next one at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

} // namespace

// Judges the image by its leading bytes and declared size alone; the pixel data is not decoded, so
// an image with a sound header and damaged content passes.
std::optional<QString> checkContentImage(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("empty image");
    if (bytes.size() > kMaxContentImageBytes)
        return QStringLiteral("image over %1 bytes").arg(kMaxContentImageBytes);
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    if (bytes.startsWith(png)) {
        // After the 8-byte signature come a 4-byte chunk length and the type at 12, then width at
        // 16 and height at 20. Hence 24 bytes are needed before bigEndian32 may read.
        if (bytes.size() < 24 || bytes.mid(12, 4) != "IHDR") return QStringLiteral("broken PNG header");
        size = std::pair{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
    } else if (bytes.size() > 3 && std::uint8_t(bytes[0]) == 0xFF && std::uint8_t(bytes[1]) == 0xD8) {
        size = jpegSize(bytes);
        if (!size) return QStringLiteral("broken JPEG header");
    } else {
        return QStringLiteral("not a PNG or JPEG image");
    }
    // Each branch above has either set size or returned, so the dereference is valid.
    const auto [w, h] = *size;
    // The limits are cast to unsigned so that a declared side of 0x80000000 or more compares as a
    // huge number, not a negative one.
    if (w == 0 || h == 0 || w > std::uint32_t(kMaxContentImageSide) ||
        h > std::uint32_t(kMaxContentImageSide))
        return QStringLiteral("image size %1x%2 out of bounds").arg(w).arg(h);
    return std::nullopt;
}

} // namespace zorv::packs
