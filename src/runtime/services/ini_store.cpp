#include "runtime/services/ini_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

// The packaged SimpleIni keeps its templates behind SI_IMPLEMENTATION; this is the one
// file that instantiates them. Bytes are stored as they are (no UTF conversion).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace rt {

namespace {

// A save file is tens of kilobytes; anything this large is not ours.
constexpr long maxFileBytes = 64L << 20;

// A temp file is the file's name, this mark and six characters of its own.
constexpr std::string_view tempMark = ".tmp-";
constexpr size_t tempUniqueChars = 6;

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
  if (!needsQuotes(s)) return s;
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
      case 'n': out += '\n'; ++i; break;
      case 'r': out += '\r'; ++i; break;
      case 't': out += '\t'; ++i; break;
      case '"': case '\\': out += e; ++i; break;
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

// Shortest text that reads back to the same bits (the sign of -0 included).
std::string numberText(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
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

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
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

// Temp file, flushed to the disk, renamed over the old one: the old file stays whole
// until the new one is complete, and a failed write leaves no temp file behind. The temp
// name is made afresh each time, so a second writer in the folder can neither truncate it
// nor have its own half-written file renamed into place by this one.
bool replaceFile(const std::string& folder, const std::string& path, const std::string& data) {
  std::string tmp = path;
  tmp.append(tempMark).append(tempUniqueChars, 'X');
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Makes the rename itself durable; the new file is already in place if this fails.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// Who the file is: a replacement by rename gets a new inode, an edit in place a new
// size or modification time.
struct FileStamp {
  bool valid = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long mtimeSec = 0, mtimeNsec = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// The whole file is parsed once and kept after close: a Saving right after a Loading,
// or after another Saving, reopens the entries it wrote unless the file changed since.
class IniFile : public IniFileStore {
 public:
  explicit IniFile(std::string folder) : folder_(folder.empty() ? "." : std::move(folder)) {}

  void open(const std::string& name) override {
    if (open_) close();
    const bool unchanged = name == name_ && written_.valid && written_ == stampOf(folder_ + "/" + name);
    name_ = name;
    open_ = true;
    changed_ = false;
    if (unchanged) return;  // the entries are still what this store last wrote
    sections_.clear();
    written_ = {};
    std::string data;
    const ReadResult r = readWhole(path(), data);
    if (r == ReadResult::read && parse(data)) {
      written_ = stampOf(path());  // the entries are the file's
      return;
    }
    // A file we cannot use would be overwritten by the next close: keep its bytes aside.
    struct stat st {};
    if (r != ReadResult::missing && ::stat(path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::rename(path().c_str(), (path() + ".damaged").c_str());
  }

  double readNumber(const std::string& section, const std::string& key, double fallback) override {
    const std::string* raw = find(section, key);
    if (!raw) return fallback;
    double v = 0;
    const bool ok = !raw->empty() && raw->front() == '"' ? parseNumber(decodeText(*raw), v) : parseNumber(*raw, v);
    return ok ? v : fallback;
  }

  std::string readText(const std::string& section, const std::string& key,
                       const std::string& fallback) override {
    const std::string* raw = find(section, key);
    return raw ? decodeText(*raw) : fallback;
  }

  void writeNumber(const std::string& section, const std::string& key, double value) override {
    if (std::isfinite(value)) put(section, key, numberText(value));
  }

  void writeText(const std::string& section, const std::string& key, const std::string& value) override {
    put(section, key, encodeText(value));
  }

  bool close() override {
    if (!open_) return false;
    open_ = false;
    // Nothing new to write (a load, or a save of the same values): the file stands as it is.
    if (!changed_) return true;
    const bool ok = replaceFile(folder_, path(), serialise());
    written_ = ok ? stampOf(path()) : FileStamp{};
    if (!ok) sections_.clear();
    return ok;
  }

  bool isOpen() const override { return open_; }

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // file order
    std::unordered_map<std::string, size_t> index;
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
  void put(const std::string& sectionName, const std::string& key, std::string raw) {
    if (!open_) return;
    Section* s = section(sectionName);
    if (!s) {
      if (!safeName(sectionName)) return;
      s = &sections_.emplace_back(Section{sectionName, {}, {}});
    }
    if (put(*s, key, std::move(raw))) changed_ = true;
  }

  // True when the entry is new or its value differs.
  bool put(Section& s, const std::string& key, std::string raw) {
    auto it = s.index.find(key);
    if (it != s.index.end()) {
      std::string& old = s.entries[it->second].second;
      if (old == raw) return false;
      old = std::move(raw);
      return true;
    }
    if (!safeName(key)) return false;
    s.index.emplace(key, s.entries.size());
    s.entries.emplace_back(key, std::move(raw));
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
    struct Loaded { int order; const char* key; const char* value; };
    std::vector<Loaded> loaded;
    for (const auto& sec : names) {
      const auto* keys = ini.GetSection(sec.pItem);
      if (!keys || !safeName(sec.pItem)) continue;
      Section& s = sections_.emplace_back(Section{sec.pItem, {}, {}});
      loaded.clear();
      loaded.reserve(keys->size());
      for (const auto& [k, v] : *keys) loaded.push_back({k.nOrder, k.pItem, v});
      std::sort(loaded.begin(), loaded.end(), [](const Loaded& a, const Loaded& b) { return a.order < b.order; });
      s.entries.reserve(loaded.size());
      s.index.reserve(loaded.size());
      for (const auto& l : loaded) put(s, l.key, l.value);
    }
    return true;
  }

  // Written by hand: one pass into one buffer, then one write.
  std::string serialise() const {
    size_t size = 0;
    for (const auto& s : sections_) {
      size += s.name.size() + 4;
      for (const auto& [k, v] : s.entries) size += k.size() + v.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const auto& s : sections_) {
      out += '[';
      out += s.name;
      out += "]\n";
      for (const auto& [k, v] : s.entries) {
        out += k;
        out += '=';
        out += v;
        out += '\n';
      }
    }
    return out;
  }

  std::string folder_;
  std::string name_;
  bool open_ = false;
  bool changed_ = false;
  std::vector<Section> sections_;
  FileStamp written_;
};

}  // namespace

std::unique_ptr<IniFileStore> makeIniFileStore(const std::string& folder) {
  return std::make_unique<IniFile>(folder);
}

int removeLeftoverTempFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t mark = name.rfind(tempMark);
    if (mark == std::string::npos || mark == 0 || name.size() != mark + tempMark.size() + tempUniqueChars) continue;
    std::error_code kind;
    if (it->is_regular_file(kind) && fs::remove(it->path(), kind)) ++removed;
  }
  return removed;
}

}  // namespace rt
