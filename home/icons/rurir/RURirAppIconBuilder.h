#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace dirudu {

class UICompRURirAppIcon;

// Decides which picture a catalogue icon gets; the steps run in the order of the director.
class RURirAppIconBuilder {
public:
    explicit RURirAppIconBuilder(engine::Ref<UICompRURirAppIcon> appIcon) : m_AppIcon(std::move(appIcon)) {}
    virtual ~RURirAppIconBuilder() = default;

    virtual RURirAppIconBuilder& BuildIcon() = 0;
    virtual RURirAppIconBuilder& BuildBigIcon() = 0;
    virtual engine::Ref<UICompRURirAppIcon> Build() { return m_AppIcon; }

protected:
    // Asks the catalogue's picture proxy for the URL and puts the picture on the icon when it comes.
    void RequestPicture(const std::string& url);

    engine::Ref<UICompRURirAppIcon> m_AppIcon;
};

// Normal icons: the picture at `appIconUrl`.
class RURirAppIconBuilderCommon : public RURirAppIconBuilder {
public:
    using RURirAppIconBuilder::RURirAppIconBuilder;
    RURirAppIconBuilder& BuildIcon() override;
    RURirAppIconBuilder& BuildBigIcon() override { return *this; }
};

// Banner icons: the picture at `recommendPicUrl`.
class RURirAppIconBuilderBig : public RURirAppIconBuilder {
public:
    using RURirAppIconBuilder::RURirAppIconBuilder;
    RURirAppIconBuilder& BuildIcon() override { return *this; }
    RURirAppIconBuilder& BuildBigIcon() override;
};

class RURirAppIconBuildDirector {
public:
    explicit RURirAppIconBuildDirector(RURirAppIconBuilder& builder) : m_Builder(builder) {}
    void Construct() { m_Builder.BuildIcon().BuildBigIcon(); }

private:
    RURirAppIconBuilder& m_Builder;
};

}  // namespace dirudu
