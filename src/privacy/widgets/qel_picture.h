#pragma once

#include <functional>
#include <optional>

#include "privacy/widgets/qel_ef.h"

namespace ladle {

/// A picture of a popup (`pic_`): one of the picture library's, by name. Its top left corner is on the origin.
class QelPicture : public QelEf {
 public:
  using Source = std::function<Owned<Clip>(const std::string& name)>;

  QelPicture();

  /// Shows the named picture, or nothing for a name the library does not know.
  void show(const std::string& name);

  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  Node* partNode(std::string_view name) override;
  void dispose() override;

 protected:
  QelPicture(Source source, std::string partName);

 private:
  void fit();

  Source source_;
  std::string partName_;
  Ref<Clip> shown_;
  std::optional<double> width_;
  std::optional<double> height_;
};

/// A vector picture of a popup (`vec_`): a new clip from the picture library at every `defPic`.
class QelVector : public QelPicture {
 public:
  QelVector();
};

}  // namespace ladle
