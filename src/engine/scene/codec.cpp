/*
 * Reads YAML nodes into typed values, with LoadContext carrying the position, template parameters
 * and objects that the reading needs. Resolve puts parameters and arithmetic into a node, and the
 * codecs then check its shape and write the value. References to objects wait in the deferred list
 * and are looked up by path when that work runs. Errors in content are thrown as ContentError,
 * mostly through Fail, which puts the last noted position in front.
 */
#include "engine/scene/codec.h"

#include <cctype>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/binding.h"
#include "engine/scene/scene.h"

namespace engine {

std::string LoadContext::Where() const {
    if (mark.line < 0) return file;
    return fmt::format("{}:{}:{}", file, mark.line + 1, mark.column + 1);
}

void LoadContext::Fail(std::string_view what) const { throw ContentError(fmt::format("{}: {}", Where(), what)); }

namespace {

// A tiny arithmetic reader for "${width * 0.5 + 1}" in templates.
class Expression {
public:
    // Keeps a view of the text, not a copy, so the text must outlive the parser.
    Expression(std::string_view s, const ParamScope* params, LoadContext& ctx) : s_(s), params_(params), ctx_(ctx) {}
    double Parse() {
        double v = Sum();
        Skip();
        // Sum stops at the first thing it cannot use, so leftovers are caught here: "2 3" reads 2
        // and fails on "3".
        if (i_ != s_.size()) ctx_.Fail(fmt::format("cannot read '{}' in expression '{}'", s_.substr(i_), s_));
        return v;
    }

private:
    void Skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Operands come from Product, so * and / bind tighter than + and -. Folding into `v` works
    // from the left: "10 - 4 - 3" goes 10, 6, 3.
    double Sum() {
        double v = Product();
        for (;;) {
            Skip();
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
                char op = s_[i_++];
                double r = Product();
                v = op == '+' ? v + r : v - r;
            } else {
                return v;
            }
        }
    }
    double Product() {
        double v = Unary();
        for (;;) {
            Skip();
            if (i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
                char op = s_[i_++];
                double r = Unary();
                v = op == '*' ? v * r : v / r;
            } else {
                return v;
            }
        }
    }
    // Reads a signed operand: a number, a parameter or a bracketed sum. Minus calls back into
    // Unary, so "2 * -3" and "--2" both work.
    double Unary() {
        Skip();
        if (i_ < s_.size() && s_[i_] == '-') {
            ++i_;
            return -Unary();
        }
        if (i_ < s_.size() && s_[i_] == '(') {
            ++i_;
            double v = Sum();
            Skip();
            if (i_ >= s_.size() || s_[i_] != ')') ctx_.Fail(fmt::format("missing ')' in expression '{}'", s_));
            ++i_;
            return v;
        }
        size_t start = i_;
        if (i_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) {
            while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
            std::string name(s_.substr(start, i_ - start));
            if (!params_ || !params_->values.count(name))
                ctx_.Fail(fmt::format("unknown parameter '{}' in expression '{}'", name, s_));
            double v = 0;
            std::string text = params_->values.at(name).Scalar();
            auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text must be a number: "12px" stops at "p" and is refused.
            if (r.ec != std::errc() || r.ptr != text.data() + text.size())
                ctx_.Fail(fmt::format("parameter '{}' is '{}', not a number", name, text));
            return v;
        }
        while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
        double v = 0;
        auto r = std::from_chars(s_.data() + start, s_.data() + i_, v);
        // No digits at all, as after the plus in "2 +", leaves `start` equal to `i_`. Exponents
        // are not read: "1e3" stops at "e", and Parse refuses the rest.
        if (start == i_ || r.ec != std::errc()) ctx_.Fail(fmt::format("expected a number in expression '{}'", s_));
        return v;
    }

    std::string_view s_;
    size_t i_ = 0;
    const ParamScope* params_;
    LoadContext& ctx_;
};

std::string FormatNumber(double v) {
    // Whole results are written as integers: with width 200, "${width * 0.5 + 1}" gives "101". The
    // bound keeps the cast within long long and sends infinity to the general format; NaN fails
    // the first test.
    if (v == std::floor(v) && std::abs(v) < 1e15) return fmt::format("{}", static_cast<long long>(v));
    return fmt::format("{}", v);
}

// The cast matters because isalnum is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

YAML::Node LoadContext::Resolve(const YAML::Node& n) {
    if (!n) return n;
    // Nodes built in code, such as the text returned at the end, have no position; the last known
    // one is then kept for messages.
    if (n.Mark().line >= 0) mark = n.Mark();
    if (!n.IsScalar()) return n;  // "$$" writes a plain dollar sign
    const std::string& s = n.Scalar();
    if (s.find('$') == std::string::npos) return n;
    // "$name" alone gives the parameter's value, of any kind.
    if (s.size() > 1 && s[0] == '$' && s[1] != '{' && s[1] != '$') {
        std::string name = s.substr(1);
        bool ident = true;
        for (char c : name) ident = ident && IsIdent(c);
        if (ident) {
            if (!params || !params->values.count(name)) Fail(fmt::format("unknown parameter '${}'", name));
            // The parameter's own node is returned, so a list or map passes through whole.
            return params->values.at(name);
        }
    }
    // "${expression}" alone is a number; inside a text it is written into the text.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '$') {
            out += '$';
            ++i;
        } else if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '{') {
            size_t end = s.find('}', i);
            if (end == std::string::npos) Fail(fmt::format("missing '}}' in '{}'", s));
            // For "w${x}", i is 1 and end is 4, so one character is taken from index 3: "x".
            std::string expr = s.substr(i + 2, end - i - 2);
            // A lone parameter inside a text keeps its text; anything else is arithmetic.
            bool ident = !expr.empty();
            // Digits count as identifier characters, so "${2}" passes too; not being a parameter,
            // it goes on to Expression and is read as a number.
            for (char c : expr) ident = ident && IsIdent(c);
            if (ident && params && params->values.count(expr) && !params->values.at(expr).IsScalar())
                Fail(fmt::format("parameter '{}' is not a single value", expr));
            if (ident && params && params->values.count(expr))
                out += params->values.at(expr).Scalar();
            else
                out += FormatNumber(Expression(expr, params, *this).Parse());
            // Stops on the closing brace, and the loop's own ++i steps past it.
            i = end;
        } else if (s[i] == '$' && i + 1 < s.size() && IsIdent(s[i + 1])) {
            size_t end = i + 1;
            while (end < s.size() && IsIdent(s[end])) ++end;
            // The longest run of identifier characters is the name: "$width_px" asks for
            // "width_px", so a text that follows directly needs "${width}_px".
            std::string name = s.substr(i + 1, end - i - 1);
            if (!params || !params->values.count(name)) Fail(fmt::format("unknown parameter '${}'", name));
            out += params->values.at(name).Scalar();
            i = end - 1;
        } else {
            out += s[i];
        }
    }
    return YAML::Node(out);
}

void LoadContext::Defer(std::function<void(LoadContext&)> f) {
    if (!deferred) Fail("a reference cannot be read here");
    // Copied now because `mark` moves on as reading continues: a deferred failure must still name
    // the place where the reference was written.
    LoadContext copy = *this;
    copy.params = nullptr;  // deferred work reads no parameters: they are resolved already
    deferred->push_back([copy, f]() mutable { f(copy); });
}

// "." or an empty path is self; "./" and ".." start from self; a leading "/" starts from the
// scene. A plain path starts from root, or from the scene when there is no root. Null means not
// found, or no object to start from.
Object* LoadContext::FindObject(std::string_view path) const {
    if (path == "." || path.empty()) return self;
    if (path.starts_with("./") || path.starts_with("..")) {
        if (!self) return nullptr;
        return self->Find(path.starts_with("./") ? path.substr(2) : path);
    }
    if (!path.starts_with("/") && root) {
        // The root's own name is tested first, so it wins over a child of the same name.
        if (path == root->Name()) return root;
        return root->Find(path);
    }
    if (path.starts_with("/")) path.remove_prefix(1);
    return scene ? scene->Find(path) : nullptr;
}

YAML::Node ReadYamlFile(const std::string& fullPath, const std::string& shownAs) {
    try {
        return YAML::LoadFile(fullPath);
    } catch (const YAML::BadFile&) {
        throw ContentError(fmt::format("{}: cannot be read", shownAs.empty() ? fullPath : shownAs));
    } catch (const YAML::Exception& e) {
        throw ContentError(fmt::format("{}:{}:{}: {}", shownAs.empty() ? fullPath : shownAs, e.mark.line + 1,
                                       e.mark.column + 1, e.msg));
    }
}

std::string ScalarText(const YAML::Node& n, LoadContext& ctx, std::string_view expected) {
    if (!n || !n.IsScalar()) ctx.Fail(fmt::format("expected {}", expected));
    return n.Scalar();
}

void Codec<bool>::Read(const YAML::Node& n, bool& out, LoadContext& ctx) {
    std::string s = ScalarText(n, ctx, "true or false");
    if (s == "true" || s == "yes" || s == "on" || s == "1")
        out = true;
    else if (s == "false" || s == "no" || s == "off" || s == "0")
        out = false;
    else
        ctx.Fail(fmt::format("expected true or false, found '{}'", s));
}

void Codec<std::string>::Read(const YAML::Node& n, std::string& out, LoadContext& ctx) {
    // A key with nothing after it gives an empty text; ScalarText would refuse the null node.
    if (n.IsNull()) {
        out.clear();
        return;
    }
    out = ScalarText(n, ctx, "a text");
}

template <int N>
void ReadFloats(const YAML::Node& n, float* out, LoadContext& ctx) {
    if (!n.IsSequence() || n.size() != N) ctx.Fail(fmt::format("expected a list of {} numbers", N));
    for (int i = 0; i < N; ++i) ReadValue(n[i], out[i], ctx);
}
// The template's body is in this file, so the sizes used from other files must be instantiated
// here.
template void ReadFloats<2>(const YAML::Node&, float*, LoadContext&);
template void ReadFloats<3>(const YAML::Node&, float*, LoadContext&);
template void ReadFloats<4>(const YAML::Node&, float*, LoadContext&);

void Codec<glm::quat>::Read(const YAML::Node& n, glm::quat& out, LoadContext& ctx) {
    glm::vec3 e;
    // Relies on x, y and z of a glm::vec3 lying one after another as three floats.
    ReadFloats<3>(n, &e.x, ctx);
    out = EulerToQuat(e);
}

void Codec<Color>::Read(const YAML::Node& n, Color& out, LoadContext& ctx) {
    if (n.IsSequence()) {
        if (n.size() != 3 && n.size() != 4) ctx.Fail("expected a colour: [r, g, b] or [r, g, b, a] in 0..1");
        // Alpha starts at 1, so a list of three numbers is opaque.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < n.size(); ++i) ReadValue(n[i], c[i], ctx);
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    std::string s = ScalarText(n, ctx, "a colour like \"#ffcc00\"");
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    auto hex = [&](size_t at) {
        unsigned v = 0;
        auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
        // Both characters must be hex digits: "1g" stops after one and is refused.
        if (r.ec != std::errc() || r.ptr != s.data() + at + 2)
            ctx.Fail(fmt::format("expected a colour like \"#ffcc00\", found '{}'", s));
        return static_cast<float>(v) / 255.0f;
    };
    // The length is checked before `hex` runs, as it reads two characters without looking for the
    // end. "ffcc00" gives 1, 204 / 255 = 0.8, 0 and alpha 1.
    if (s.size() != 6 && s.size() != 8) ctx.Fail(fmt::format("expected a colour like \"#ffcc00\", found '{}'", s));
    out = {hex(0), hex(2), hex(4), s.size() == 8 ? hex(6) : 1.0f};
}

// Names are tried before numbers. A number is taken as it is, listed or not, and a type with no
// registered names accepts nothing else.
int ReadEnumValue(const YAML::Node& n, std::type_index t, LoadContext& ctx) {
    const EnumInfo* info = TypeRegistry::Get().EnumOf(t);
    std::string s = ScalarText(n, ctx, "a name or a number");
    if (info)
        for (auto& [name, value] : info->values)
            if (name == s) return value;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return v;
    std::string names;
    if (info)
        for (auto& [name, value] : info->values) names += (names.empty() ? "" : ", ") + name;
    ctx.Fail(fmt::format("expected one of: {}; found '{}'", names.empty() ? "a number" : names, s));
}

// Writes just the fields that the map names; others keep their values, and a null node changes
// nothing. Fields read before a bad key stay written when it throws.
void ReadRecord(const YAML::Node& n, void* self, const TypeInfo& info, LoadContext& ctx) {
    if (n.IsNull()) return;
    if (!n.IsMap()) ctx.Fail(fmt::format("expected the fields of {}", info.name));
    for (auto it = n.begin(); it != n.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        const FieldInfo* f = info.FindField(key);
        if (!f) ctx.Fail(fmt::format("{} has no field '{}' (expected one of: {})", info.name, key, info.FieldNames()));
        f->read(self, it->second, ctx);
    }
}

// `set` runs later, with the object found; a path that leads nowhere throws instead of calling it.
void ResolveObjectRef(const YAML::Node& n, LoadContext& ctx, std::function<void(Object&, LoadContext&)> set) {
    std::string path = ScalarText(n, ctx, "the path of an object");
    ctx.Defer([path, set](LoadContext& c) {
        Object* o = c.FindObject(path);
        if (!o) c.Fail(fmt::format("no object at '{}'", path));
        set(*o, c);
    });
}

std::shared_ptr<void> LoadAssetErased(std::type_index t, const std::string& path, LoadContext& ctx) {
    try {
        return Assets::LoadErased(t, path);
    } catch (const ContentError& e) {
        // Thrown again so that the message starts with the place that asked for the asset,
        // followed by the asset's own error. Exceptions of other types pass through unchanged.
        ctx.Fail(e.what());
    }
}

}  // namespace engine
