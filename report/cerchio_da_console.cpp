// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// cerchio_da_console: fills a Cerchio from the console and prints what it got.
// It is the console entry as a program: what the web page's second part runs,
// what the entry's tests drive through pipes, and a way to try it by hand.
// After the circle it says whether a read failed, and whether that was
// because the input had ended before its answer.

#include <cctype>
#include <iostream>
#include <streambuf>

#include "geometry/cerchio.h"

namespace {

// Stands between the program and the console, as the buffer of std::cin and of
// std::cout at once, and passes every character through. It notes whether the
// answer being read has had a character that is not white space; an answer
// begins with the prompt that asks for it, that is, with a write made while
// std::cin has not failed, so that once a read fails its answer stays noted.
class Console final : public std::streambuf {
public:
    Console() : input_{std::cin.rdbuf(this)}, output_{std::cout.rdbuf(this)} {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console() override {
        std::cin.rdbuf(input_);
        std::cout.rdbuf(output_);
    }

    [[nodiscard]] bool answered() const { return answered_; }

private:
    int_type underflow() override { return noted(input_->sgetc()); }
    int_type uflow() override { return noted(input_->sbumpc()); }

    int_type overflow(int_type c) override {
        asked();
        return traits_type::eq_int_type(c, traits_type::eof()) ? traits_type::not_eof(c)
                                                               : output_->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char_type* s, std::streamsize n) override {
        asked();
        return output_->sputn(s, n);
    }
    int sync() override { return output_->pubsync(); }

    void asked() {
        if (!std::cin.fail()) {
            answered_ = false;
        }
    }
    int_type noted(int_type c) {
        if (!traits_type::eq_int_type(c, traits_type::eof()) && std::isspace(c) == 0) {
            answered_ = true;
        }
        return c;
    }

    std::streambuf* input_;
    std::streambuf* output_;
    bool answered_ = false;
};

}  // namespace

int main() {
    Console console;
    const Cerchio cerchio;
    // A failed read is the end of the input if the input ended before any
    // character of its answer, white space aside; otherwise it failed on what
    // it took or looked at, whether or not the input ended there.
    const char* outcome = "";
    if (std::cin.fail()) {
        outcome = console.answered() ? " (lettura non riuscita)" : " (fine dell'input)";
    }
    std::cout << "\n Centro: (" << cerchio.x << ", " << cerchio.y << "), raggio: " << cerchio.raggio << outcome
              << std::endl;
}
