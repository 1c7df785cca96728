// The top widget of a loaded layout, which plays the layout's named animations.
#pragma once

#include <cstdint>

#include "platform/base/Json.h"
#include "platform/engine/ui/Kinds.h"

namespace velk::widget {

class LayoutRoot : public Panel {
 public:
  using Callback = std::function<void()>;

  static std::shared_ptr<LayoutRoot> create(std::string_view path, Json document);

  // The newest copy of a layout that is still in use, by its file's name; null if there is none.
  static LayoutRoot* newest(std::string_view fileName);

  const std::string& path() const { return mPath; }
  void play(std::string_view animation, Callback onEnd, bool forceLoop = false);
  void stop(std::string_view animation);
  bool isPlaying(std::string_view animation) const;

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  void onEnter() override;
  void onCleanup() override;
  void update(float seconds) override;

 private:
  // A widget that some animation has moved. Where the game's code moves it to becomes its new resting place.
  class Puppet {
   public:
    explicit Puppet(Widget& widget);
    void strike(const Pose& pose);
    Widget* widget() const { return mWidget.get(); }

   private:
    struct Place {
      Vec2 position;
      Vec2 scale;
      float rotation = 0;
    };
    Place current() const;

    Handle<Widget> mWidget;
    Place mRest;
    Place mStruck;
  };

  struct Part {
    std::shared_ptr<Puppet> puppet;
    std::shared_ptr<const Motion> motion;
    // What `stop` puts back.
    Pose before;
  };

  struct Playing {
    std::string name;
    std::vector<Part> parts;
    Callback onEnd;
    std::int64_t startFrame = 0;
    float length = 0;
    float time = 0;
    bool loops = false;
  };

  std::vector<Part> partsIn(std::string_view animation);
  void collectParts(Widget& widget, std::string_view animation, std::vector<Part>& parts);
  std::shared_ptr<Puppet> puppetOf(Widget& widget);
  static void show(const Playing& playing);

  std::string mPath;
  Json mDocument;
  std::vector<std::shared_ptr<Puppet>> mPuppets;
  std::vector<Playing> mPlaying;
};

}  // namespace velk::widget
