#pragma once

#include <stdexcept>
#include <string>

namespace sl {

// A data file (table, level, guide, panel list, save) that cannot be used as it stands. The message
// names the file, the place in it and what was expected, so a person editing the data can fix it.
class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string place, const std::string& problem)
        : std::runtime_error(compose(file, place, problem)), file_(std::move(file)),
          place_(std::move(place)) {}

    // A data error already reported as a whole message (its file and place inside the text).
    static DataError reported(const std::string& message) { return DataError(message); }

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }

  private:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}

    static std::string compose(const std::string& file, const std::string& place,
                               const std::string& problem) {
        std::string text = file;
        if (!place.empty())
            text += ": " + place;
        return text + ": " + problem;
    }

    std::string file_;
    std::string place_;
};

} // namespace sl
