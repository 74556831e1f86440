#include "runtime/services/ini_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/services/file_writer.h"

// The packaged SimpleIni keeps its templates behind SI_IMPLEMENTATION; this is the one
// file that instantiates them. Bytes are stored as they are (no UTF conversion).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace rt {

namespace {

// A save file is tens of kilobytes; anything this large is not ours.
constexpr long maxFileBytes = 64L << 20;

// A value is stored as it stands in the file. Texts that the INI syntax would bend
// (control bytes, blanks at either end, a leading quote) are written in quotes with
// backslash escapes; everything else stays plain so the file reads as written.
bool needsQuotes(const std::string& s) {
  if (s.empty()) return false;
  if (s.front() == ' ' || s.back() == ' ' || s.front() == '"') return true;
  if (s.compare(0, 3, "<<<") == 0) return true;  // SimpleIni's multi-line marker
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

std::string encodeText(const std::string& s) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() + 8);
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lenient: an escape we do not know keeps its characters as they are.
std::string decodeText(const std::string& raw) {
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return raw;
  std::string out;
  out.reserve(raw.size());
  const size_t end = raw.size() - 1;
  for (size_t i = 1; i < end; ++i) {
    char c = raw[i];
    if (c != '\\' || i + 1 >= end) {
      out += c;
      continue;
    }
    char e = raw[i + 1];
    switch (e) {
      case 'n':
        out += '\n';
        ++i;
        break;
      case 'r':
        out += '\r';
        ++i;
        break;
      case 't':
        out += '\t';
        ++i;
        break;
      case '"':
      case '\\':
        out += e;
        ++i;
        break;
      case 'x':
        if (i + 3 < end && hexDigit(raw[i + 2]) >= 0 && hexDigit(raw[i + 3]) >= 0) {
          out += static_cast<char>(hexDigit(raw[i + 2]) * 16 + hexDigit(raw[i + 3]));
          i += 3;
        } else {
          out += c;
        }
        break;
      default: out += c;
    }
  }
  return out;
}

// Shortest text that reads back to the same bits (the sign of -0 included). Most of what
// a save holds is a whole number of a few digits, whose shortest text is its digits (below
// 100000 the exponent form is never shorter), and those skip the general search.
std::string_view numberText(char (&buf)[32], double v) {
  const int whole = v > -1e5 && v < 1e5 ? static_cast<int>(v) : 0;
  const bool plain = whole == v && (whole != 0 || !std::signbit(v));
  auto r = plain ? std::to_chars(buf, buf + sizeof buf, whole) : std::to_chars(buf, buf + sizeof buf, v);
  return {buf, static_cast<size_t>(r.ptr - buf)};
}

bool parseNumber(std::string_view text, double& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  if (b == e) return false;
  double v = 0;
  auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Section and key names come from the game's own tables; one that could break the
// line structure is refused rather than written.
bool safeName(const std::string& s) {
  if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.front() == ';' || s.front() == '#') return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f || c == '=' || c == '[' || c == ']') return false;
  return true;
}

enum class ReadResult { missing, read, damaged };

ReadResult readWhole(const std::string& path, std::string& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? ReadResult::missing : ReadResult::damaged;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= 0 && size <= maxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = std::fread(out.data(), 1, out.size(), f) == out.size();
  }
  std::fclose(f);
  return ok ? ReadResult::read : ReadResult::damaged;
}

// The whole file is parsed once and kept after close: a Saving right after a Loading, or
// after another Saving, reopens the entries it wrote unless the file changed since. While
// a text waits for the writer, or after its write failed, the entries are newer than the
// file and stand as they are.
class IniFile : public IniFileStore {
 public:
  explicit IniFile(std::string folder)
      : folder_(folder.empty() ? "." : std::move(folder)), writer_(folder_) {}

  void open(const std::string& name) override {
    if (open_) close();
    const std::string file = folder_ + "/" + name;
    const bool same = name == name_ && kept_;
    FileWriter::Status st = writer_.status(file);
    name_ = name;
    open_ = true;
    changed_ = false;
    if (same && (st.writing || st.failed)) return;
    const FileStamp expected = handedSinceRead_ ? st.written : read_;
    if (same && expected.valid && expected == stampOf(file)) return;  // still what this store knows
    sections_.clear();
    kept_ = handedSinceRead_ = false;
    if (st.writing) writer_.flush();  // what was handed over last is what the file holds
    std::string data;
    const ReadResult r = readWhole(file, data);
    if (r == ReadResult::read && parse(data)) {
      read_ = stampOf(file);
      kept_ = true;
      return;
    }
    // A file we cannot use would be overwritten by the next close: keep its bytes aside.
    struct stat info {};
    if (r != ReadResult::missing && ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      ::rename(file.c_str(), (file + ".damaged").c_str());
  }

  double readNumber(const std::string& section, const std::string& key, double fallback) override {
    const std::string* raw = find(section, key);
    if (!raw) return fallback;
    double v = 0;
    const bool ok =
        !raw->empty() && raw->front() == '"' ? parseNumber(decodeText(*raw), v) : parseNumber(*raw, v);
    return ok ? v : fallback;
  }

  std::string readText(const std::string& section, const std::string& key,
                       const std::string& fallback) override {
    const std::string* raw = find(section, key);
    return raw ? decodeText(*raw) : fallback;
  }

  void writeNumber(const std::string& section, const std::string& key, double value) override {
    char buf[32];
    if (std::isfinite(value)) put(section, key, numberText(buf, value));
  }

  void writeText(const std::string& section, const std::string& key, const std::string& value) override {
    if (needsQuotes(value))
      put(section, key, encodeText(value));
    else
      put(section, key, value);
  }

  bool close() override {
    if (!open_) return false;
    open_ = false;
    const std::string file = path();
    // Nothing new (a load, or a save of the same values) leaves the file as it stands,
    // unless its last write failed.
    if (!changed_ && !writer_.status(file).failed) return true;
    writer_.write(file, serialise());
    kept_ = handedSinceRead_ = true;
    return true;
  }

  bool isOpen() const override { return open_; }
  void flush() override { writer_.flush(); }
  bool takeFailure() override { return writer_.takeFailure(); }

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // file order
    std::unordered_map<std::string, size_t> index;
    size_t next = 0;  // the entry after the last one put: saves put their keys in file order
  };

  std::string path() const { return folder_ + "/" + name_; }

  Section* section(const std::string& name) {
    for (auto& s : sections_)
      if (s.name == name) return &s;
    return nullptr;
  }

  const std::string* find(const std::string& sectionName, const std::string& key) {
    if (!open_) return nullptr;
    Section* s = section(sectionName);
    if (!s) return nullptr;
    auto it = s->index.find(key);
    return it == s->index.end() ? nullptr : &s->entries[it->second].second;
  }

  // Names are checked once, when a section or key first appears.
  void put(const std::string& sectionName, const std::string& key, std::string_view raw) {
    if (!open_) return;
    Section* s = section(sectionName);
    if (!s) {
      if (!safeName(sectionName)) return;
      s = &sections_.emplace_back(Section{sectionName, {}, {}});
    }
    if (put(*s, key, raw)) changed_ = true;
  }

  // True when the entry is new or its value differs.
  bool put(Section& s, const std::string& key, std::string_view raw) {
    size_t at = s.next;
    if (at >= s.entries.size() || s.entries[at].first != key) {
      auto it = s.index.find(key);
      at = it == s.index.end() ? s.entries.size() : it->second;
    }
    if (at < s.entries.size()) {
      s.next = at + 1;
      std::string& old = s.entries[at].second;
      if (old == raw) return false;
      old.assign(raw);
      return true;
    }
    if (!safeName(key)) return false;
    s.index.emplace(key, s.entries.size());
    s.entries.emplace_back(key, raw);
    s.next = s.entries.size();
    return true;
  }

  // SimpleIni reads the file; a file it rejects, or one holding a zero byte (binary
  // damage, which SimpleIni would silently cut short), is damaged.
  bool parse(const std::string& data) {
    if (data.find('\0') != std::string::npos) return false;
    CSimpleIniCaseA ini(/*isUtf8=*/false, /*multiKey=*/false, /*multiLine=*/false);
    if (ini.LoadData(data.data(), data.size()) < 0) return false;
    CSimpleIniCaseA::TNamesDepend names;
    ini.GetAllSections(names);
    names.sort(CSimpleIniCaseA::Entry::LoadOrder());
    struct Loaded {
      int order;
      const char* key;
      const char* value;
    };
    std::vector<Loaded> loaded;
    for (const auto& sec : names) {
      const auto* keys = ini.GetSection(sec.pItem);
      if (!keys || !safeName(sec.pItem)) continue;
      Section& s = sections_.emplace_back(Section{sec.pItem, {}, {}});
      loaded.clear();
      loaded.reserve(keys->size());
      for (const auto& [k, v] : *keys) loaded.push_back({k.nOrder, k.pItem, v});
      std::sort(loaded.begin(), loaded.end(),
                [](const Loaded& a, const Loaded& b) { return a.order < b.order; });
      s.entries.reserve(loaded.size());
      s.index.reserve(loaded.size());
      for (const auto& l : loaded) put(s, l.key, l.value);
      s.next = 0;
    }
    return true;
  }

  // Written by hand: the size first, then one pass of copies into one buffer.
  std::string serialise() const {
    size_t size = 0;
    for (const auto& s : sections_) {
      size += s.name.size() + 3;
      for (const auto& [k, v] : s.entries) size += k.size() + v.size() + 2;
    }
    std::string out(size, '\0');
    char* p = out.data();
    const auto copy = [&p](const std::string& t) { p = std::copy(t.begin(), t.end(), p); };
    for (const auto& s : sections_) {
      *p++ = '[';
      copy(s.name);
      *p++ = ']';
      *p++ = '\n';
      for (const auto& [k, v] : s.entries) {
        copy(k);
        *p++ = '=';
        copy(v);
        *p++ = '\n';
      }
    }
    return out;
  }

  const std::string folder_;
  std::string name_;
  bool open_ = false;
  bool changed_ = false;
  bool kept_ = false;  // the entries are name_'s: read from it or handed over for it
  bool handedSinceRead_ = false;
  FileStamp read_;  // the file as it was read
  std::vector<Section> sections_;
  FileWriter writer_;
};

}  // namespace

std::unique_ptr<IniFileStore> makeIniFileStore(const std::string& folder) {
  return std::make_unique<IniFile>(folder);
}

}  // namespace rt
