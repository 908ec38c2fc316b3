/*
 * Expands one symbol into an SVG document that needs no other sheet. Markup walks the drawing, and
 * wherever an attribute refers to an element, Define writes that element once into the shared
 * definitions under a new id. Shapes with a data-paint or data-limb are replaced by a group of
 * layers built from the same outline. The sheets that elements were taken from are gathered along
 * the way and returned with the text.
 */
#include "baker/pictures/standalone_svg.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/pictures/paint.h"

namespace orv::baker {
namespace {

constexpr const char* kInk = "#65361B";
constexpr const char* kLineWidth = "5";
// In the symbol's units: the lit layer moves left and up, which leaves shade showing along the
// right and lower edges.
constexpr const char* kLitShift = "-5 -8";

// Drawn only through a reference, so left out where they stand.
constexpr std::string_view kDefinitions[] = {"defs",   "symbol", "clipPath",       "mask",          "pattern",
                                             "filter", "marker", "linearGradient", "radialGradient"};
constexpr std::string_view kShapes[] = {"path",    "rect",     "circle", "ellipse", "line",
                                        "polygon", "polyline", "use",    "text"};
// A painted shape becomes several layers: these attributes apply to all of them together...
constexpr std::string_view kWhole[] = {"transform", "opacity", "clip-path", "mask", "filter", "color"};
// ...and these are chosen for each layer.
constexpr std::string_view kPerLayer[] = {"fill", "stroke", "stroke-width"};
// These place the symbol itself. The viewBox goes on the new root instead, and the others are
// dropped.
constexpr std::string_view kFrame[] = {"viewBox", "x", "y", "width", "height", "preserveAspectRatio"};

bool Among(const auto& names, std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') {
      // Numeric references, such as "&#38;" for an ampersand, serve in text and in attribute
      // values alike.
      escaped += fmt::format("&#{};", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Holds the state of one document: definitions and sources grow while the markup is produced, so
// they are complete only when the whole symbol has been walked.
class Writer {
 public:
  explicit Writer(Library& library) : library_(library) {}

  StandaloneSvg Write(const Element& symbol) {
    // Style and body are built before the document is put together, because both may add to the
    // definitions that come before them in the output.
    const std::string style = Attributes(symbol, [](const auto& name) { return !Among(kFrame, name); });
    const std::string body = Children(symbol);
    sources_.insert(symbol.owner);
    // With preserveAspectRatio "none" the box fills the viewport exactly, even where rounding to
    // whole texels has changed its proportions slightly.
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" )"
                        R"(font-family="Noto Sans CJK SC" font-weight="bold" stroke-linejoin="round" )"
                        R"(stroke-linecap="round"><defs>{}</defs><g{}>{}</g></svg>)",
                        Escaped(symbol.Get("viewBox")), definitions_, style, body),
            sources_};
  }

 private:
  // A painted shape's geometry, ready to be drawn once for each layer.
  struct Outline {
    std::string tag, attributes, content;

    std::string With(const std::string& style) const {
      return fmt::format("<{0}{1} {2}>{3}</{0}>", tag, attributes, style, content);
    }
  };

  std::string NewId() { return fmt::format("n{}", nextId_++); }

  std::string Define(const Element& target) {
    // Must come before the check for loops: a finished target stays in defining_, so only one that
    // isn't in defined_ yet can be still under way.
    if (const auto known = defined_.find(&target); known != defined_.end()) return known->second;
    if (!defining_.insert(&target).second) {
      throw BakeError(target.Where(), "'" + target.Get("id") + "' refers to itself");
    }
    sources_.insert(target.owner);
    const std::string id = NewId();
    // Runs before anything is appended, since it may define further targets, whose markup must not
    // land in the middle of this one.
    const std::string markup = Markup(target, " id=\"" + id + "\"");
    definitions_ += markup;
    return defined_[&target] = "#" + id;
  }

  std::string Value(const Element& element, const Attribute& attribute) {
    return Escaped(MapReferences(attribute, [&](const std::string& reference) {
      // The attribute goes along because its filledIn mark decides which sheet's ids are searched
      // first.
      const Element* target = library_.FindElement(element, attribute, reference);
      if (!target) throw BakeError(element.Where(), "unknown id '" + reference + "'");
      return Define(*target);
    }));
  }

  std::string Attributes(const Element& element, const std::function<bool(const std::string&)>& wanted) {
    std::string text;
    for (const auto& attribute : element.attributes) {
      // Ids are dropped because Define gives out new ones, which keeps equal ids from different
      // sheets apart. The data- attributes are instructions to the baker, not SVG.
      if (attribute.name == "id" || attribute.name.starts_with("data-") || !wanted(attribute.name)) continue;
      text += fmt::format(" {}=\"{}\"", attribute.name, Value(element, attribute));
    }
    return text;
  }

  std::string Children(const Element& element) {
    std::string text;
    for (const auto& child : element.children) {
      // Define calls Markup on its target directly, so a skipped definition is still written if
      // something refers to it.
      if (!Among(kDefinitions, child.tag)) text += Markup(child, "");
    }
    return text;
  }

  std::string Markup(const Element& element, const std::string& id) {
    if (element.tag.empty()) return Escaped(element.text);
    const Attribute* paint = element.Find("data-paint");
    const Attribute* limb = element.Find("data-limb");
    if (paint || limb) {
      // On the surrounding group, opacity or a filter acts once on the finished layers; on each
      // layer, the lower ones would show through.
      const std::string whole = Attributes(element, [](const auto& name) { return Among(kWhole, name); });
      const Paint colours = ReadPaint(element, paint ? *paint : *limb, library_);
      // If both attributes are present, data-paint wins.
      return fmt::format("<g{}{}>{}</g>", id, whole,
                         paint ? Shaded(element, colours) : Limb(element, colours));
    }
    const std::string attributes = Attributes(element, [](const auto&) { return true; });
    return fmt::format("<{0}{1}{2}>{3}</{0}>", element.tag, id, attributes, Children(element));
  }

  Outline OutlineOf(const Element& element) {
    if (!Among(kShapes, element.tag))
      throw BakeError(element.Where(), "<" + element.tag + "> cannot be painted");
    const auto geometry = [](const auto& name) { return !Among(kWhole, name) && !Among(kPerLayer, name); };
    // What remains is geometry and other shared attributes. A text's children are its wording and
    // belong to each layer; other shapes' children are details, which Shaded draws once.
    return {element.tag, Attributes(element, geometry), element.tag == "text" ? Children(element) : ""};
  }

  std::string Stroke(const Element& element, const Outline& outline, double width) {
    const Attribute* ink = element.Find("data-ink");
    return outline.With(fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")",
                                    ink ? Value(element, *ink) : kInk, width));
  }

  // The fill of the lit layer: the paint's ramp, or for a tint a white sheen.
  std::string LitFill(const Paint& paint) {
    // Define also records the sheet that the ramp comes from among the sources.
    if (paint.ramp) return "fill=\"url(" + Define(*paint.ramp) + ")\"";
    const std::string stops =
        paint.IsTint() ? fmt::format(R"(<stop stop-color="#FFF" stop-opacity="{}"/>)"
                                     R"(<stop offset=".6" stop-color="#FFF" stop-opacity="0"/>)",
                                     kLightAmount)
                       : fmt::format(R"(<stop stop-color="{}"/><stop offset=".65" stop-color="{}"/>)",
                                     paint.light, paint.base);
    const std::string id = NewId();
    // In fractions of the shape's own box, from the top edge at 0.3 across to the bottom edge at
    // 0.55.
    definitions_ +=
        fmt::format(R"(<linearGradient id="{}" x1=".3" x2=".55" y2="1">{}</linearGradient>)", id, stops);
    return "fill=\"url(#" + id + ")\"";
  }

  // The shade; then, clipped, the lit layer shifted toward the light and the details; the outline last.
  std::string Shaded(const Element& element, const Paint& paint) {
    const Outline outline = OutlineOf(element);
    const auto fill = [&](const std::string& style) { return outline.With(style + R"( stroke="none")"); };
    const std::string clip = NewId();
    // A clip path heeds clip-rule and not fill-rule, so the rule is carried over; otherwise a hole
    // in the shape would let the lit layer through.
    const std::string rule = "clip-rule=\"" + Escaped(element.Get("fill-rule", "nonzero")) + "\"";
    definitions_ += fmt::format(R"(<clipPath id="{}">{}</clipPath>)", clip, outline.With(rule));

    std::string shade = fill("fill=\"" + Escaped(paint.shade) + "\"");
    std::string lit = fill(LitFill(paint));
    if (paint.IsTint()) {
      // For a tint, shade is so far a plain fill of currentColor. The lit layer needs that fill
      // under its sheen, so it is copied before the next line darkens it.
      lit = shade + lit;
      shade += fill(fmt::format(R"(fill="{}" fill-opacity="{}")", kShadeColour, kShadeAmount));
    }
    const auto shift = element.Numbers("data-shift", 2, kLitShift);
    const double line = element.Numbers("data-line", 1, kLineWidth)[0];
    // A text's children are already in its outline and would otherwise be written again as
    // details.
    const std::string details = element.tag == "text" ? "" : Children(element);
    // The outline stands outside the clipped group, which would cut off its outer half;
    // data-line="0" leaves it out. The raw string has a delimiter of its own because the markup
    // contains a bracket followed by a quote.
    return fmt::format(R"svg({}<g clip-path="url(#{})"><g transform="translate({} {})">{}</g>{}</g>{})svg",
                       shade, clip, shift[0], shift[1], lit, details,
                       line > 0 ? Stroke(element, outline, line) : "");
  }

  std::string Limb(const Element& element, const Paint& paint) {
    const Outline outline = OutlineOf(element);
    // There is no fallback, so a limb without a stroke-width is an error.
    const double width = element.Numbers("stroke-width", 1)[0];
    const double line = element.Numbers("data-line", 1, kLineWidth)[0];
    return (line > 0 ? Stroke(element, outline, width + 2 * line) : "") +
           outline.With(
               fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", Escaped(paint.base), width));
  }

  Library& library_;
  std::string definitions_;
  // Keyed by address, not by id, so equal ids in two sheets remain two definitions.
  std::map<const Element*, std::string> defined_;
  std::set<const Element*> defining_;
  std::set<const Sheet*> sources_;
  int nextId_ = 0;
};

}  // namespace

StandaloneSvg ExpandSprite(const Element& symbol, Library& library) {
  // A new Writer each time starts the ids at n0 again, so they don't depend on which sprites were
  // expanded before.
  return Writer(library).Write(symbol);
}

}  // namespace orv::baker
