/*
 * Draws one level, with a stroke over it if asked, and saves the picture as a PNG. Arguments,
 * catalog, level and stroke are all read before the drawing starts, so bad input leaves no picture
 * file behind. The picture is finished in memory and then written in one step.
 */
#include "apps/cli/RenderCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/LevelPicture.h"
#include "game/levels/LevelStrokeFile.h"

int RunRender(CliContext& context) {
    const Engine::Result<CliArguments> parsed =
        CliArguments::Parse(context.args, {"--png", "--stroke"}, {}, 1, 1);
    if (!parsed)
        return context.BadInput("render", parsed.Error());
    const CliArguments& args = parsed.Value();
    const std::optional<std::string> png = args.Value("--png");
    if (!png)
        return context.BadInput("render", "--png FILE is required");

    const Engine::Result<LevelCatalog> catalog = LevelCatalog::OpenContent(context.contentDir);
    if (!catalog)
        return context.BadInput("render", catalog.Error());
    const Engine::Result<CatalogLevel> level = catalog.Value().Find(args.Positional()[0]);
    if (!level)
        return context.BadInput("render", level.Error());
    // Stays without points when --stroke is not given, so the same Draw call serves both cases.
    Velora::Tidewatch::LevelStroke stroke;
    if (const std::optional<std::string> strokeFile = args.Value("--stroke")) {
        Engine::Result<Velora::Tidewatch::LevelStroke> read =
            Velora::Tidewatch::LevelStrokeFile::Read(*strokeFile);
        if (!read)
            return context.BadInput("render", read.Error());
        stroke = std::move(read).Value();
    }

    const RgbaImage image = LevelPicture::Draw(level.Value().level, stroke.points);
    // A failed write ends the command the same way as bad input, and the line that says "wrote" is
    // not reached.
    if (const Engine::Result<void> written = image.WritePng(*png); !written)
        return context.BadInput("render", written.Error());
    context.out << "wrote " << *png << " (" << image.Width() << " x " << image.Height() << " px, "
                << LevelPicture::PIXELS_PER_UNIT << " px a unit) for " << level.Value().name << "\n";
    return ExitStatus::OK;
}
