/*
 * Encodes 16-bit stereo samples and RGB pictures with FFmpeg and muxes them into MP3 or AVI files.
 * The order is fixed: open the output, add the streams, write the header, send the frames, flush
 * each encoder with a null frame, write the trailer. EncodeAudio cuts sound into frames, and
 * OutputFile::Encode turns frames of either sort into packets in the file. Timestamps count
 * samples for sound and pictures for video. A failing step makes the result false, and a partly
 * written file may stay on disk.
 */
#include "platform/media/MediaEncoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/media/AudioDecoder.h"

namespace platform::media {
namespace {

// Owns the codec context only; the stream belongs to the output file's format context and is freed
// with it.
struct OutputStream {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    ~OutputStream() { avcodec_free_context(&codec); }
};

// One output file with its muxer; Finish writes the trailer.
class OutputFile {
public:
    // Also cleans up after a failure at any earlier step. The file is closed before the context is
    // freed, because pb is a field of that context.
    ~OutputFile() {
        if (format_ != nullptr) {
            if (opened_) avio_closep(&format_->pb);
            avformat_free_context(format_);
        }
    }
    bool Open(const char* path, const char* muxer) {
        if (avformat_alloc_output_context2(&format_, nullptr, muxer, path) < 0) return false;
        opened_ = avio_open(&format_->pb, path, AVIO_FLAG_WRITE) >= 0;
        return opened_;
    }
    bool AddStream(OutputStream& out, AVCodecID id, void (*configure)(AVCodecContext*, const void*),
                   const void* settings) {
        // The settings pointer is untyped and must match what configure casts it to: an
        // AVSampleFormat for ConfigureAudio, a PictureSettings for ConfigureVideo. It is read only
        // during this call.
        const AVCodec* encoder = avcodec_find_encoder(id);
        if (encoder == nullptr) return false;
        out.stream = avformat_new_stream(format_, nullptr);
        out.codec = avcodec_alloc_context3(encoder);
        if (out.stream == nullptr || out.codec == nullptr) return false;
        configure(out.codec, settings);
        // Some containers keep the codec's set-up data in the file header instead of the packets.
        // The encoder has to know this before avcodec_open2, as do the values set by configure.
        if (format_->oformat->flags & AVFMT_GLOBALHEADER) out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(out.codec, encoder, nullptr) < 0) return false;
        // This is only a request: writing the header may settle on another time base, which is why
        // Encode rescales each packet.
        out.stream->time_base = out.codec->time_base;
        return avcodec_parameters_from_context(out.stream->codecpar, out.codec) >= 0;
    }
    bool Begin() { return avformat_write_header(format_, nullptr) >= 0; }
    // Encodes one frame (nullptr flushes) and writes every packet the encoder gives back.
    bool Encode(OutputStream& out, const AVFrame* frame) {
        if (avcodec_send_frame(out.codec, frame) < 0) return false;
        AVPacket* packet = av_packet_alloc();
        if (packet == nullptr) return false;
        bool ok = true;
        // Encoders hold frames back, so one frame can yield no packet or several. EAGAIN means
        // that more input is needed, EOF that a flush is complete.
        for (;;) {
            const int result = avcodec_receive_packet(out.codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
            if (result < 0) {
                ok = false;
                break;
            }
            // If the stream ticked in milliseconds, a sound packet at 44100 in units of 1/44100
            // would become 1000.
            av_packet_rescale_ts(packet, out.codec->time_base, out.stream->time_base);
            packet->stream_index = out.stream->index;
            // The call takes over the packet's data and leaves the packet blank for the next turn.
            // After a failed write the loop goes on, so the encoder is still drained.
            if (av_interleaved_write_frame(format_, packet) < 0) ok = false;
        }
        av_packet_free(&packet);
        return ok;
    }
    bool Finish() { return av_write_trailer(format_) >= 0; }

private:
    AVFormatContext* format_ = nullptr;
    bool opened_ = false;
};

void ConfigureAudio(AVCodecContext* codec, const void* formatSetting) {
    codec->sample_fmt = *static_cast<const AVSampleFormat*>(formatSetting);
    codec->sample_rate = kPcmRate;
    codec->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    codec->bit_rate = 128000;
    // One tick is one sample per channel, so EncodeAudio can use a running sample count as the
    // timestamp.
    codec->time_base = AVRational{1, kPcmRate};
}

struct PictureSettings {
    int width, height, fps;
};

void ConfigureVideo(AVCodecContext* codec, const void* settings) {
    const auto& s = *static_cast<const PictureSettings*>(settings);
    codec->width = s.width;
    codec->height = s.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so the picture's index serves as its timestamp: at 25 fps picture
    // 50 is shown at 2 seconds.
    codec->time_base = AVRational{1, s.fps};
    codec->framerate = AVRational{s.fps, 1};
    codec->gop_size = 10;
    codec->bit_rate = 800000;
}

// Encodes samples [from, to) (in frames) of interleaved stereo as frames of the encoder's size.
bool EncodeAudio(OutputFile& file, OutputStream& out, const std::vector<int16_t>& stereo, size_t from, size_t to,
                 int64_t& pts) {
    // An encoder with a fixed frame size reports it here; PCM reports 0 and takes any length, so
    // 1024 is merely a slice size.
    const size_t chunk = out.codec->frame_size > 0 ? static_cast<size_t>(out.codec->frame_size) : 1024;
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) return false;
    bool ok = true;
    for (size_t at = from; at < to && ok; at += chunk) {
        const size_t count = std::min(chunk, to - at);
        // A fixed-size encoder gets a full frame, its tail filled with silence. For 3000 samples
        // in frames of 1152, the third starts at 2304 and holds 696 samples and 456 zeros. With
        // PCM the last frame is simply shorter.
        frame->nb_samples = static_cast<int>(out.codec->frame_size > 0 ? chunk : count);
        frame->format = out.codec->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &out.codec->ch_layout);
        // A new buffer is needed each turn, since the unref at the end of the loop drops the old
        // one and resets the format and layout too.
        if (av_frame_get_buffer(frame, 0) < 0) {
            ok = false;
            break;
        }
        const bool planar = av_sample_fmt_is_planar(out.codec->sample_fmt) != 0;
        for (size_t i = 0; i < static_cast<size_t>(frame->nb_samples); ++i) {
            const int16_t left = i < count ? stereo[(at + i) * 2] : 0;
            const int16_t right = i < count ? stereo[(at + i) * 2 + 1] : 0;
            // Planar formats keep each channel in its own plane, interleaved ones keep both in the
            // first. The 16-bit casts rely on the callers choosing only S16 or S16P.
            if (planar) {
                reinterpret_cast<int16_t*>(frame->data[0])[i] = left;
                reinterpret_cast<int16_t*>(frame->data[1])[i] = right;
            } else {
                reinterpret_cast<int16_t*>(frame->data[0])[i * 2] = left;
                reinterpret_cast<int16_t*>(frame->data[0])[i * 2 + 1] = right;
            }
        }
        frame->pts = pts;
        pts += frame->nb_samples;
        ok = file.Encode(out, frame);
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    return ok;
}

}  // namespace

bool WriteMp3(const char* path, const std::vector<int16_t>& stereo) {
    OutputFile file;
    OutputStream audio;
    const AVSampleFormat format = AV_SAMPLE_FMT_S16P;
    if (!file.Open(path, "mp3") || !file.AddStream(audio, AV_CODEC_ID_MP3, &ConfigureAudio, &format) ||
        !file.Begin())
        return false;
    int64_t pts = 0;
    // The steps run left to right and stop at the first failure. Halving the size turns values
    // into stereo pairs, so an odd last value is left out: 7 values make 3 pairs.
    return EncodeAudio(file, audio, stereo, 0, stereo.size() / 2, pts) && file.Encode(audio, nullptr) &&
           file.Finish();
}

bool WriteAvi(const char* path, int width, int height, int fps,
              const std::vector<std::vector<uint8_t>>& pictures, const std::vector<int16_t>& stereo,
              AviSound sound) {
    // YUV 4:2:0 stores colour at half the width and height, so both sides must be even.
    if (width < 2 || height < 2 || width % 2 != 0 || height % 2 != 0 || fps < 1) return false;
    const size_t pictureBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    // Pictures are checked before the output is opened, so a wrong size creates no file. A 4 x 2
    // picture needs 4 * 2 * 3 = 24 bytes.
    for (const auto& picture : pictures)
        if (picture.size() != pictureBytes) return false;

    OutputFile file;
    OutputStream video, audio;
    const PictureSettings settings{width, height, fps};
    const bool mp3 = sound == AviSound::Mp3;
    const AVSampleFormat audioFormat = mp3 ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
    const AVCodecID audioCodec = mp3 ? AV_CODEC_ID_MP3 : AV_CODEC_ID_PCM_S16LE;
    // Without sound no audio stream is added, and the audio codec stays null; each later use of it
    // is guarded by this flag.
    const bool withAudio = !stereo.empty();
    if (!file.Open(path, "avi") || !file.AddStream(video, AV_CODEC_ID_MPEG4, &ConfigureVideo, &settings) ||
        (withAudio && !file.AddStream(audio, audioCodec, &ConfigureAudio, &audioFormat)) || !file.Begin())
        return false;

    // Source and target sizes are equal, so the scaler only converts the colours.
    SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    bool ok = scaler != nullptr && frame != nullptr;
    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    const size_t audioFrames = stereo.size() / 2;
    int64_t audioPts = 0;
    for (size_t i = 0; ok && i < pictures.size(); ++i) {
        // The encoder may still hold a reference to the previous picture's buffer. This gives the
        // frame a buffer of its own in that case, so that scaling does not overwrite a picture
        // still in use.
        ok = av_frame_make_writable(frame) >= 0;
        const uint8_t* source[1] = {pictures[i].data()};
        // Rows are packed without padding, 3 bytes a pixel.
        const int sourceStride[1] = {width * 3};
        if (ok) ok = sws_scale(scaler, source, sourceStride, 0, height, frame->data, frame->linesize) > 0;
        frame->pts = static_cast<int64_t>(i);
        if (ok) ok = file.Encode(video, frame);
        // The sound of this picture's time follows it.
        if (ok && withAudio) {
            const size_t until = std::min(audioFrames, (i + 1) * static_cast<size_t>(kPcmRate) / fps);
            ok = EncodeAudio(file, audio, stereo, static_cast<size_t>(audioPts), until, audioPts);
        }
    }
    // Sound that outlasts the pictures is written here; with none left, only the flush does any
    // work.
    if (ok && withAudio)
        ok = EncodeAudio(file, audio, stereo, static_cast<size_t>(audioPts), audioFrames, audioPts) &&
             file.Encode(audio, nullptr);
    // The trailer comes last, once both encoders have given up the packets they held back.
    if (ok) ok = file.Encode(video, nullptr) && file.Finish();
    // Reached on failure too; both calls accept null, so an allocation that failed needs no
    // separate path.
    av_frame_free(&frame);
    sws_freeContext(scaler);
    return ok;
}

}  // namespace platform::media
