// mqcps-cli lang: looks entries of a language file up, for translators.
//   lang [--lng FILE] message N | text N | items N | names N | label N CODE | code N LABEL

#include <iostream>
#include <memory>

#include "core/Settings.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {
namespace {

// Says which lookup runs; each subcommand sets its own value.
enum class Lookup { Message, Text, Items, Names, Label, Code };

// One object shared by all six subcommands. Only the fields the chosen subcommand binds are
// filled: number always, code for label, label for code.
struct LangOptions {
    std::string file;
    Lookup lookup = Lookup::Message;
    int number = 0;
    int code = 0;
    std::string label;
};

// Prints the value on its own line for kOk. A missing value prints nothing and gives kRefused with
// no message.
int print(Context& ctx, const std::optional<std::string>& value) {
    if (!value)
        return kRefused;
    ctx.out << *value << "\n";
    return kOk;
}

// With --lng, the language file is switched before any lookup; if it cannot be read the command
// stops with kFailure. After that, each lookup prints its result or returns kRefused when the
// entry is not there.
int runLang(Context& ctx, const LangOptions& o) {
    auto& s = Settings::instance();
    if (!o.file.empty() && !s.useLanguageFile(o.file)) {
        ctx.err << "mqcps-cli: cannot read " << o.file << "\n";
        return kFailure;
    }
    const auto& lang = s.language();
    const int n = o.number;
    switch (o.lookup) {
        case Lookup::Message:
            // The presence check passes true for messages and false for texts and lists, matching
            // the help's S01 and S02. A message is printed only when its entry is present.
            return lang.textIfPresent(true, n) ? print(ctx, lang.message(n)) : kRefused;
        case Lookup::Text:
            return print(ctx, lang.textIfPresent(false, n));
        case Lookup::Items:
        case Lookup::Names:
            // Both list lookups first need entry N in the text section. A present entry with no
            // items or names prints nothing and still gives kOk.
            if (!lang.textIfPresent(false, n))
                return kRefused;
            if (o.lookup == Lookup::Items) {
                for (const auto& item : lang.listItems(n))
                    ctx.out << item.code << "\t" << item.label << "\n";
            } else {
                for (const auto& name : lang.listNames(n))
                    ctx.out << name << "\n";
            }
            return kOk;
        case Lookup::Label: {
            auto label = lang.listLabel(n, o.code);
            // An empty label means code CODE is not in list N, which gives kRefused.
            return print(ctx, label.empty() ? std::nullopt : std::optional(label));
        }
        case Lookup::Code: {
            const int code = lang.listCode(n, o.label);
            // A code of -1 means LABEL is not in list N.
            return print(ctx, code == -1 ? std::nullopt : std::optional(std::to_string(code)));
        }
    }
    // Reached only when the lookup holds none of the enum's values.
    return kUsage;
}

// Exactly one subcommand is required. Each one binds N, plus CODE or LABEL when needed, into the
// shared options. Its parse callback records which lookup was chosen, before the returned runner
// reads the options.
Runner defineLang(CLI::App& app) {
    auto o = std::make_shared<LangOptions>();
    app.add_option("--lng", o->file, "a language file instead of the current one")
        ->type_name("FILE");
    app.require_subcommand(1);
    struct Kind {
        const char* name;
        Lookup lookup;
        const char* what;
    };
    const Kind kinds[] = {
        {"message", Lookup::Message, "message N (S01)"},
        {"text", Lookup::Text, "text or list N (S02)"},
        {"items", Lookup::Items, "the codes and labels of list N"},
        {"names", Lookup::Names, "the names of list N, each up to its first comma"},
        {"label", Lookup::Label, "the label list N gives CODE"},
        {"code", Lookup::Code, "the code list N gives LABEL"},
    };
    for (const Kind& k : kinds) {
        CLI::App* sub = app.add_subcommand(k.name, k.what);
        sub->add_option("N", o->number, "entry number")->required();
        if (k.lookup == Lookup::Label)
            sub->add_option("CODE", o->code, "a code of the list")->required();
        if (k.lookup == Lookup::Code)
            sub->add_option("LABEL", o->label, "a label of the list")->required();
        // The lookup is captured by value because k is only valid inside this loop.
        sub->callback([o, lookup = k.lookup] { o->lookup = lookup; });
    }
    return [o](Context& ctx) { return runLang(ctx, *o); };
}

Registrar reg({"lang", "look up an entry of the current (or the given) language file", defineLang});

}  // namespace
}  // namespace mq::cli
