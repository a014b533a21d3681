// Meters drawn from a strip of six frames.
#pragma once

#include "view/view.hpp"

namespace zq {

class ProgressView;

/// A sliver of fill always shows.
class ProgressBar : public View {
public:
  struct Options {
    /// The path of the strip.
    std::string sheet;
    double x = 0;
    double y = 0;
    double width = 0;
    bool isAnimated = false;
  };

  ProgressBar(Ui& ui, const Options& options);

  void setProgress(double progress);
  double getProgress() const;
  void resizeView(double width);

private:
  ProgressView& meter_;
};

/// Fills up once for each level gained before it settles.
class LevelUpBar : public View {
public:
  using Options = ProgressBar::Options;

  LevelUpBar(Ui& ui, const Options& options);

  void setProgress(int levelsGained, double progress, Callback<> onComplete = {},
                   Callback<> onMax = {});

private:
  void replaceMeter();

  Options options_;
  Weak<ProgressBar> meter_;
};

}  // namespace zq
