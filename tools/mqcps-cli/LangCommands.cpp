// mqcps-cli lang: looks entries of a language file up, for translators.

#include <iostream>

#include "core/IniFile.h"
#include "core/Settings.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {
namespace {

bool number(const std::string& s, int& out) {
    auto v = parseLeadingInt32(s);
    if (!v || std::to_string(*v) != trim(s))
        return false;
    out = *v;
    return true;
}

int runLang(Context& ctx) {
    auto args = ctx.args;
    std::string file;
    bool missing = false;
    bool haveFile = takeOption(args, "--lng", file, missing);
    if (missing || args.size() < 2)
        return usageError(ctx, "lang");
    auto& s = Settings::instance();
    if (haveFile && !s.useLanguageFile(file)) {
        ctx.err << "mqcps-cli: cannot read " << file << "\n";
        return kFailure;
    }
    const auto& lang = s.language();
    const std::string& what = args[0];
    int n = 0;
    if (!number(args[1], n))
        return usageError(ctx, "lang");

    auto print = [&](const std::optional<std::string>& v) {
        if (!v)
            return kRefused;
        ctx.out << *v << "\n";
        return kOk;
    };
    if (args.size() == 2) {
        if (what == "message") {
            if (!lang.textIfPresent(true, n))
                return kRefused;
            return print(lang.message(n));
        }
        if (what == "text")
            return print(lang.textIfPresent(false, n));
        if (what == "items" || what == "names") {
            if (!lang.textIfPresent(false, n))
                return kRefused;
            if (what == "items")
                for (const auto& item : lang.listItems(n))
                    ctx.out << item.code << "\t" << item.label << "\n";
            else
                for (const auto& name : lang.listNames(n))
                    ctx.out << name << "\n";
            return kOk;
        }
    }
    if (args.size() == 3 && what == "label") {
        int code = 0;
        if (!number(args[2], code))
            return usageError(ctx, "lang");
        auto label = lang.listLabel(n, code);
        if (label.empty())
            return kRefused;
        ctx.out << label << "\n";
        return kOk;
    }
    if (args.size() == 3 && what == "code") {
        int code = lang.listCode(n, args[2]);
        if (code == -1)
            return kRefused;
        ctx.out << code << "\n";
        return kOk;
    }
    return usageError(ctx, "lang");
}

Registrar reg({"lang",
               "[--lng FILE] message N | text N | items N | label N CODE | code N LABEL | names N",
               "look up an entry of the current (or the given) language file", runLang});

}  // namespace
}  // namespace mq::cli
